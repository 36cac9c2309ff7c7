#pragma once

#include <QWidget>

namespace velmar {

struct Session;

// The tab page "Wb-L / Nebo": configuration and option bits of the interface module,
// and the decoder function test panel.
class InterfacePage : public QWidget {
    Q_OBJECT
public:
    explicit InterfacePage(Session& session, QWidget* parent = nullptr);

    void ShowWbFrames(bool config, bool extended, bool newer);
    // Sets the caption of `lblWbtype` and shows it.
    void showWbType(const QString& caption);
    // Makes the test panel `Frame_Test` visible; it stays visible.
    void showTestPanel();

private:
    Session& session_;
};

} // namespace velmar
