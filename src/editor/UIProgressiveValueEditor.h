#pragma once

#include "editor/ProgressiveValuePair.h"
#include "editor/ProgressiveValuesSettings.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;

// Asks for one threshold and its amount.
class UIProgressiveValueEditor : public QDialog
{
    Q_OBJECT

public:
    // A pair holding -1 leaves both numbers at 0.
    UIProgressiveValueEditor(const ProgressiveValuePair &pair,
                             const ProgressiveValuesSettings &settings, QWidget *parent = nullptr);

    // The look of the small editors' controls.
    static inline const QString smallFontStyleSheet
        = QStringLiteral("*{font-size:11px;font-weight:normal}");

    double threshold() const;
    double amount() const;

private:
    QLabel *m_lMore = nullptr;
    QLabel *m_lValue = nullptr;
    QDoubleSpinBox *m_dsbMore = nullptr;
    QDoubleSpinBox *m_dsbValue = nullptr;
};
