#pragma once

#include <QString>

#include <vector>

struct Figure {
    QString name;
    double value;
    QString unit;
    double reference; // the target the figure is judged against
    QString note;
};

// Prints the table and, when `jsonPath` is not empty, one JSON object per line.
bool ReportFigures(const std::vector<Figure>& figures, const QString& jsonPath);
