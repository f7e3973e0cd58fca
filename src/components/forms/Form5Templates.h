#pragma once

#include <QByteArray>
#include <QString>

// The form designer's application data: the field declaration and the templates of every form's
// post script and style sheet, in the folder "form5/" of the application data. Tests give a
// folder of their own.
class Form5Templates
{
public:
    static inline const QString declarationFile = QStringLiteral("vq_form5_declaration.js");
    static inline const QString postScriptTemplate = QStringLiteral("vq_form5_template.php");
    static inline const QString styleSheetTemplate = QStringLiteral("vq_form5_template.css");

    // Ends with "/".
    static QString folder();
    // An empty folder gives back the application data's.
    static void setFolder(const QString &folder);
    static QString path(const QString &name) { return folder() + name; }

    // The file's bytes up to the first NUL byte; false when it cannot be opened.
    static bool read(const QString &name, QByteArray *bytes);
    // A template as text (its bytes taken as Latin-1, up to the first NUL byte); when it cannot
    // be opened, false with the warning "ERROR can't open" and its path.
    static bool readTemplate(const QString &name, QString *text);
};
