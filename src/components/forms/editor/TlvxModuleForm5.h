#pragma once

#include "editor/TlvxModuleGeneric.h"

// The editor module of a designed form: a new form is 400 × 420, a form is never resized below
// 250 × 100, and it is drawn from its own HTML styled by the installed style sheet template.
class TlvxModuleForm5 : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    static inline const QSize newFormSize{400, 420};
    static inline const QSize minimumFormSize{250, 100};

    void refreshContent(bool refresh) override;
    void onPropertyChanged(const QString &property) override;
    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
    // Links the style sheet template while a site is open.
    QString previewHeadHtml() const override;
};
