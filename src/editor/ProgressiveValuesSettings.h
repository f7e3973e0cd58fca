#pragma once

#include <QString>

// Captions, units and precision of a progressive values editor and its value dialog.
struct ProgressiveValuesSettings
{
    bool useDefaultToolTips = true;
    QString addToolTip;
    QString editToolTip;
    QString removeToolTip;
    QString dialogTitle;
    // True: the dialog's own labels with thresholdLabel inserted; false: the two labels below.
    bool useDefaultLabels = true;
    QString thresholdLabel;
    QString thresholdUnit;
    int thresholdDecimals = 2;
    QString valueLabel;
    QString valueUnit;
};
