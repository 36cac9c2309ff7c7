/*
 * Prints every figure as a fixed-width row on stdout and, when a path is given, writes them again
 * as compact JSON, one object per line; %.6g prints 0.000123456789 as 0.000123457.
 */
#include "figures.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

bool ReportFigures(const std::vector<Figure>& figures, const QString& jsonPath)
{
    std::printf("\n%-20s %14s %-8s %12s  %s\n", "figure", "value", "unit", "reference", "note");
    for (const Figure& f : figures) {
        std::printf("%-20s %14.6g %-8s %12.6g  %s\n", qPrintable(f.name), f.value, qPrintable(f.unit), f.reference,
                    qPrintable(f.note));
    }
    if (jsonPath.isEmpty())
        return true;
    QFile file(jsonPath);
    // False only when the file cannot be opened, and by then the table is already printed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(jsonPath));
        return false;
    }
    for (const Figure& f : figures) {
        // The note goes to the table alone; each JSON object holds name, value, unit and
        // reference.
        const QJsonObject object{{QStringLiteral("name"), f.name},
                                 {QStringLiteral("value"), f.value},
                                 {QStringLiteral("unit"), f.unit},
                                 {QStringLiteral("reference"), f.reference}};
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
    }
    return true;
}
