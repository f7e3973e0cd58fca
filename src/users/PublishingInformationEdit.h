#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;
class UserSettings;

// Edits a profile's publishing information in the publication settings dialog, on a copy: an
// accepted dialog is written back into the profile and its "user.xml" and, with a site open,
// marks the generated files whose content follows from what changed, so that the next
// publication renews them.
class PublishingInformationEdit
{
    Q_DECLARE_TR_FUNCTIONS(PublishingInformationEdit)

public:
    // tabName: the object name of the page to open first ("wGeneral", "wDB", "wMail",
    // "wFolder"); any other name opens the first page. False when the dialog was cancelled.
    static bool editPublishingInformation(UserSettings &user, QWidget *parent,
                                          const QString &tabName);
};
