#pragma once

#include "editor/ProgressiveValuePair.h"
#include "editor/ProgressiveValuesSettings.h"

#include <QWidget>

class QListWidget;
class StylizedButton;
class StylizedGroupButton;

// Edits a sorted list of (threshold, amount) pairs, such as progressive shipping rates; two
// pairs never share a threshold. The owner stores the list it reads with values().
class ProgressiveValuesEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressiveValuesEditor(QWidget *parent = nullptr);

    ProgressiveValuesSettings settings() const { return m_settings; }
    void setup(const ProgressiveValuesSettings &settings);
    void setValues(const ProgressiveValuePairList &values);
    ProgressiveValuePairList values() const { return m_values; }

    // One list line: "> threshold unit (amount unit)".
    static QString lineText(const ProgressiveValuePair &pair,
                            const ProgressiveValuesSettings &settings);

signals:
    void valuesChanged();
    void valuesChanged(const ProgressiveValuePairList &values);

public slots:
    void on_sbAdd_clicked();
    void on_sbEdit_clicked();
    void on_sbRemove_clicked();
    void on_lwValues_itemSelectionChanged();

private:
    StylizedButton *createButton(const QString &name, const QString &icon);
    void updateToolTips();
    void refreshList(bool notify);
    // Whether a pair other than the one skipped has this threshold; tells the user when so.
    bool refuseDuplicate(double threshold, int skipped);

    ProgressiveValuesSettings m_settings;
    ProgressiveValuePairList m_values;
    StylizedGroupButton *m_sgbValues = nullptr;
    StylizedButton *m_sbAdd = nullptr;
    StylizedButton *m_sbEdit = nullptr;
    StylizedButton *m_sbRemove = nullptr;
    QListWidget *m_lwValues = nullptr;
};
