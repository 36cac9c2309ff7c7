/*
 * Builds the real main window over a loopback port into a simulated system loaded from a
 * description, then drives its widgets by object name as a user would. The system comes first,
 * then the port on the system and the fake clock, then the window on the port, clock and recorder.
 * The destructor drops the window first, while the others still exist. Frames are read back from
 * the simulator, so a test checks what the window actually sent.
 */
#include "tool_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTemporaryFile>
#include <QTest>

#include <stdexcept>

namespace {

std::unique_ptr<velmar::sim::VelmarSystem> loadSystem(const QString& path)
{
    velmar::sim::SystemDescription description;
    QString error;
    // A load error becomes an exception carrying the loader's message, so a bad description aborts
    // construction of the fixture.
    if (!velmar::sim::LoadSystemFile(path, description, error))
        throw std::runtime_error(error.toStdString());
    return std::make_unique<velmar::sim::VelmarSystem>(std::move(description));
}

} // namespace

ToolFixture::ToolFixture(const QString& systemFile)
    : ToolFixture(loadSystem(QStringLiteral(VELMAR_SOURCE_DIR "/") + systemFile))
{}

ToolFixture::ToolFixture(std::unique_ptr<velmar::sim::VelmarSystem> system) : system_(std::move(system))
{
    // clock_ and messages_ are already built by member initialisation; the port and window are
    // made here because both need the system that was just moved in.
    port_ = std::make_unique<LoopbackPort>(*system_, clock_);
    window_ = std::make_unique<velmar::MainWindow>(*port_, clock_, messages_);
}

std::unique_ptr<ToolFixture> ToolFixture::fromJson(const QByteArray& json)
{
    QTemporaryFile file;
    // A template without a folder places the file in the current directory. The file is removed
    // when it goes out of scope, which is after loadSystem has read it.
    file.setFileTemplate(QStringLiteral("velmar-system-XXXXXX.json"));
    if (!file.open())
        throw std::runtime_error("cannot write a temporary system file");
    file.write(json);
    file.flush();
    // Uses new because the constructor taking a system is private, so std::make_unique cannot call
    // it.
    return std::unique_ptr<ToolFixture>(new ToolFixture(loadSystem(file.fileName())));
}

ToolFixture::~ToolFixture()
{
    window_.reset();
}

void ToolFixture::selectPort(int number)
{
    auto* combo = find<QComboBox>(QStringLiteral("cboPort"));
    // Entries read " N" with a leading space; a number that is not listed throws.
    const int index = combo->findText(QStringLiteral(" %1").arg(number));
    if (index < 0)
        throw std::runtime_error("port not listed");
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, the signal for a user's choice, so it is emitted
    // here for the window to react.
    emit combo->activated(index);
}

void ToolFixture::registerModules()
{
    selectPort();
    pressStatus();
    // Clearing after the status query leaves a test only its own frames and messages.
    clearFrames();
    messages_.clear();
}

void ToolFixture::pick(const QString& comboName, int code)
{
    auto* combo = find<QComboBox>(comboName);
    // findData matches the item's data, not its text; a missing combo box is treated like a
    // missing entry.
    const int index = combo ? combo->findData(code) : -1;
    if (index < 0)
        throw std::runtime_error(QStringLiteral("%1 has no entry with code %2").arg(comboName).arg(code).toStdString());
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void ToolFixture::check(const QStringList& names)
{
    for (const QString& name : names) {
        auto* button = find<QAbstractButton>(name);
        if (!button)
            throw std::runtime_error(("no option button or check box " + name).toStdString());
        button->setChecked(true);
    }
}

void ToolFixture::pressStatus(Qt::KeyboardModifiers modifiers)
{
    // Uses a mouse press rather than click(), so a modifier such as Shift can go with it.
    QTest::mousePress(find(QStringLiteral("cmdStatus")), Qt::LeftButton, modifiers);
}

void ToolFixture::click(const QString& objectName)
{
    auto* button = find<QAbstractButton>(objectName);
    if (!button)
        throw std::runtime_error(("no button " + objectName).toStdString());
    button->click();
}

Frames ToolFixture::frames() const
{
    Frames result;
    for (const auto& frame : system_->receivedFrames())
        result.push_back(frame.data);
    return result;
}

Frames ToolFixture::commandFrames() const
{
    Frames result;
    for (const auto& frame : system_->receivedFrames()) {
        if (!frame.data.empty())
            result.push_back(frame.data);
    }
    return result;
}

void ToolFixture::clearFrames()
{
    system_->clearReceivedFrames();
}
