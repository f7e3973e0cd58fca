#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <functional>

class QPushButton;
class TlvxDataContactForm5;

// The one own sheet of a designed form: its button opens the form designer on the selected
// form; when the designer is accepted, the form's files are renamed and renewed and the change
// becomes one undoable property change.
class InspectorForm5_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    // Runs the form designer modally over parent on the form; true when it was accepted, after it
    // rebuilt the form's fields.
    using FormDesigner = std::function<bool(QWidget *parent, TlvxDataContactForm5 *form)>;

    explicit InspectorForm5_general(QWidget *parent = nullptr);

    // Installed by the form designer; without it the button stays disabled.
    static void setFormDesigner(const FormDesigner &designer);

    int minimumSheetHeight() const override { return 480; }
    QString iconName() const override { return QStringLiteral("general_form.png"); }
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    QPushButton *formSettingsButton() const { return bt_form_settings; }
    TlvxDataContactForm5 *boundForm() const { return m_data; }

public slots:
    void onClickFormSettings();

private:
    TlvxDataContactForm5 *m_data = nullptr;
    QPushButton *bt_form_settings;
};
