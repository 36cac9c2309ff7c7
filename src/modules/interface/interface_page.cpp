/*
 * Constructs the interface tab page as a Qt widget that keeps a reference to its session.
 */
#include "modules/interface/interface_page.h"

namespace velmar {

InterfacePage::InterfacePage(Session& session, QWidget* parent) : QWidget(parent), session_(session) {}

void InterfacePage::ShowWbFrames(bool, bool, bool) {}

void InterfacePage::showWbType(const QString&) {}

void InterfacePage::showTestPanel() {}

} // namespace velmar
