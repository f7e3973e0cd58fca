#pragma once

#include "editor/WysiwygInspectorSheet.h"

class QComboBox;
class QPushButton;

// The search box's own sheet: the width of its button and the entry to the site's search
// indexation settings.
class InspectorSearchEngine_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorSearchEngine_general(QWidget *parent = nullptr);

    QString iconName() const override
    {
        return QStringLiteral("inspect_search_engine_general.png");
    }
    int minimumSheetHeight() const override { return 0; }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    QComboBox *buttonSizeCombo() const { return cb_button_size; }
    QPushButton *settingsButton() const { return pbSettings; }

public slots:
    // Shows the site's search indexation settings over the editor view.
    void on_pbSettings_clicked();

private:
    void buildForm();

    QComboBox *cb_button_size;
    QPushButton *pbSettings;
};
