#pragma once

#include "editor/TlvxModuleGeneric.h"

#include <QSize>

class TlvxDataContactForm;

// The editor module of a contact form: a new form receives its size and sample fields, a form
// is never resized below 250 × 100, and the form's mail script is renewed only when what the
// script depends on changes (the fields, the recipient, the title, the reply-to option).
class TlvxModuleForm : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    static inline const QSize newFormSize{400, 420};
    static inline const QSize minimumFormSize{250, 100};

    void refreshContent(bool isNew) override;
    // previous is the form's dump before the change, or the name of a property.
    void onPropertyChanged(const QString &previous) override;
    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
    int borderWidth(const WysiwygDataGeneric *data) const override;
    // A change of the fields (one added, a label or a field's height) that needs more room than
    // the form has makes the form taller in the same step, keeping its top-left corner: its
    // buttons stay inside the box.
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;
    // Links the site's style sheet while a site is open.
    QString previewHeadHtml() const override;

    TlvxDataContactForm *formData() const;
    // The form a sheet is bound to: data, when module is a contact form's; else null.
    static TlvxDataContactForm *boundForm(WysiwygDataGeneric *data, WysiwygModuleGeneric *module);

private:
    void writeSampleContent(TlvxDataContactForm *form);
    // The languages whose labels the script depends on: the site's, and those the forms hold.
    QStringList comparedLanguages(const TlvxDataContactForm *form,
                                  const TlvxDataContactForm *previous) const;
};
