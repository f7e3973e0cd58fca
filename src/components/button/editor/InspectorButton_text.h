#pragma once

#include "editor/WysiwygInspectorSheet.h"

class GroupTextAlignmentButtonWidget;
class GroupTextStyleButtonWidget;
class FontFamilyChooser;
class QComboBox;
class QLineEdit;
class TlvxDataButton;
class TlvxDataSearchEngine;

// What the selected buttons (and search box buttons) say and how: the label and tooltip in the
// language being edited (only while one button is selected), and the size, alignment, bold and
// italic of the label and the inner margin, for every selected button. Underlining is set per state
// in the general sheet, so its button stays off here.
class InspectorButton_text : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorButton_text(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("text.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // The language whose texts the sheet shows: that of the button bound last.
    QString currentLanguage() const { return m_currentLanguage; }

public slots:
    void onLabelChanged(const QString &label);
    void onTooltipChanged(const QString &tooltip);

private:
    void buildForm();

    QString m_currentLanguage;
    // The button of either generation bound last, or null.
    TlvxDataButton *m_button = nullptr;
    // The search box bound last, or null.
    TlvxDataSearchEngine *m_searchBox = nullptr;

    QLineEdit *edit_button_label = nullptr;
    QLineEdit *edit_tooltip = nullptr;
    GroupTextAlignmentButtonWidget *group_text_align = nullptr;
    GroupTextStyleButtonWidget *group_text_style = nullptr;
    FontFamilyChooser *comboFont = nullptr;
    QComboBox *comboSize = nullptr;
    QComboBox *cb_text_margin = nullptr;
};
