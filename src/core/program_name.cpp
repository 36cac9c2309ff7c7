/*
 * Stores the program's name and version in QCoreApplication, where applicationName and
 * applicationVersion read them back.
 */
#include "core/program_name.h"

#include "velmar_version.h"

#include <QCoreApplication>

namespace velmar {

void NameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("velmarconfig"));
    QCoreApplication::setApplicationVersion(QLatin1String(kVersion));
}

} // namespace velmar
