#include "shop/prestashop/PSVQConfigSynchronizedContainer.h"

#include "core/util/FileSystemUtil.h"
#include "generation/sitefiles/PhpText.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/HyperLink.h"
#include "project/Identity.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/UserSettings.h"

#include <QSaveFile>

PSVQConfigSynchronizedContainer::PSVQConfigSynchronizedContainer()
{
    setFileName(publishedName);
}

QByteArray PSVQConfigSynchronizedContainer::buildContent(GlobalHTMLGenerationContext *context) const
{
    const Identity &identity = Identity::instance();
    CustomConnexionSettings settings;
    if (UserSettings *user = ApplicationSettings::instance()->userSettings(identity.userName()))
        settings = user->customConnexionSettings();

    const HyperLink link = settings.prestaShopInstallSettings().shopLink;
    PageHTMLGenerationContext pageContext(context, link.getUrl());
    const HTMLElementTemplateContext elementContext(&pageContext);
    const QString pageUrl = link.genericWebUrl(&elementContext);
    const int siteIndex = identity.userName().isEmpty() ? -1 : identity.currentSiteIndex();
    const QString address = settings.internetAddress(siteIndex, true);

    // The address comes from the user's settings and page names: written as a PHP literal, so
    // that the store reads it back exactly and never runs any of it.
    return QStringLiteral("<?php\n$project_uri = %1;\n?>\n")
        .arg(PhpText::literal(address + pageUrl))
        .toUtf8();
}

bool PSVQConfigSynchronizedContainer::buildFile(GlobalHTMLGenerationContext *context,
                                                const QString &path)
{
    // Written beside the target and renamed over it: a failed write keeps the earlier file.
    QSaveFile file(path);
    if (!FileSystemUtil::makePath(path) || !file.open(QIODevice::WriteOnly)) {
        qWarning("%s: Can not open file %s", Q_FUNC_INFO, qPrintable(path));
        return false;
    }
    const QByteArray content = buildContent(context);
    // The write is buffered: a full disk shows only when the buffer is flushed, and the size
    // tells whether every byte reached the file.
    if (file.write(content) != content.size() || !file.flush() || file.size() != content.size()
        || !file.commit()) {
        qWarning("%s: Can not write file %s", Q_FUNC_INFO, qPrintable(path));
        return false;
    }
    return true;
}
