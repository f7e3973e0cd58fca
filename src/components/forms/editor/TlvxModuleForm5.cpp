#include "components/forms/editor/TlvxModuleForm5.h"

#include "components/forms/Form5Templates.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "editor/WysiwygComponent.h"
#include "project/WebProject.h"

#include <QUrl>

void TlvxModuleForm5::refreshContent(bool refresh)
{
    if (refresh && getData())
        getData()->setSize(newFormSize);
    initializingWebKitRenderer();
}

void TlvxModuleForm5::onPropertyChanged(const QString &property)
{
    TlvxModuleGeneric::onPropertyChanged(property);
    if (WysiwygComponent *item = component())
        item->setMinimumSize(minimumFormSize);
}

void TlvxModuleForm5::paint(QPainter *painter)
{
    if (auto *form = dynamic_cast<TlvxDataContactForm5 *>(getData()))
        form->languageData(getCurrentLangCode());
    paintWebKitRenderer(painter);
}

QStringList TlvxModuleForm5::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorForm5_general"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleForm5::inspectorTitle() const
{
    return tr("Contact Form5 properties");
}

QString TlvxModuleForm5::previewHeadHtml() const
{
    if (!WebProject::currentProject())
        return QString();
    // A URL, so that a data folder whose path holds a blank or "#" still links.
    const QString href
        = QUrl::fromLocalFile(Form5Templates::path(Form5Templates::styleSheetTemplate))
              .toString(QUrl::FullyEncoded);
    return QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"") + href
           + QStringLiteral("\"/>\n");
}
