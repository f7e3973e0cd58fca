#pragma once

#include "editor/TlvxModuleGeneric.h"

#include <QSize>

class TlvxDataForm;

// The editor module of a mail form: a new form receives its design and six sample fields, the
// form is never resized below its content, and its mail script is renewed only when what the
// script depends on changes (the fields, the recipient, the mail title).
class TlvxModuleFormV3 : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    static inline const QSize newFormSize{440, 300};

    void refreshContent(bool isNew) override;
    // previous is the form's dump before the change, or the name of a property.
    void onPropertyChanged(const QString &previous) override;
    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
    int borderWidth(const WysiwygDataGeneric *data) const override;
    // An edit that needs more room than the form has (a field added or made taller, a wider
    // border) grows the form to its least size in the same step, keeping its top-left corner:
    // its buttons stay inside the box.
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;

    TlvxDataForm *formData() const;
    // The form the sheets edit: the data, when the module is a mail form's; else null.
    static TlvxDataForm *boundForm(WysiwygDataGeneric *data, WysiwygModuleGeneric *module);
    // The margins, the rows and the buttons; a null form gives an empty size.
    static QSize minimumFormSize(const TlvxDataForm *form);

private:
    void writeSampleContent(TlvxDataForm *form);
    void applyMinimumSize();
};
