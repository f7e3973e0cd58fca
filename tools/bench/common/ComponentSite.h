#pragma once

#include "components/button/TlvxDataColorZone.h"
#include "components/image/TlvxDataImage.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "project/LanguageDependantDataPage.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QColor>
#include <QDir>
#include <QImage>

// The pages of the large-site benchmarks: texts with markup and a link, pictures of the site's
// library and colour zones, in turn, under a title and a description.
namespace ComponentSite {

constexpr int pictureCount = 10;

// Writes the library pictures the image components show; false when one cannot be written.
inline bool writePictures(WebProject *project)
{
    const QString images = project->projectContext().imagesPath();
    QDir().mkpath(images);
    for (int i = 0; i < pictureCount; ++i) {
        QImage picture(QSize(320, 200), QImage::Format_RGB32);
        picture.fill(QColor(25 * i, 90, 160));
        if (!picture.save(images + QStringLiteral("pic%1.png").arg(i)))
            return false;
    }
    return true;
}

// Writes one page of boxes components; false, with the reason in error, when it cannot be.
inline bool savePage(WebProject *project, const QString &name, int boxes, int seed,
                     const QString &templateName, const QString &footer, QString *error)
{
    WebPageData page(project, name);
    page.pageProperties().setTemplateName(templateName);
    page.pageProperties().setPageFooter(footer);
    auto *item = dynamic_cast<LanguageDependantDataPage *>(page.languageData(QString(), true));
    if (item) {
        item->setWebTitle(QStringLiteral("Page %1").arg(seed));
        item->setWebDescription(QStringLiteral("The description of page %1").arg(seed));
    }
    for (int i = 0; i < boxes; ++i) {
        TlvxDataGeneric *component = nullptr;
        switch (i % 3) {
        case 0: {
            auto *text = new TlvxDataRichText;
            text->languageData(QString(), true)
                ->setText(QStringLiteral("<vq_text_04><f=DejaVu%20Sans s=14.00 >Page %1, "
                                         "<b>text %2</b> with <lnk=http://example.org/%2 >a link")
                              .arg(seed)
                              .arg(i));
            component = text;
            break;
        }
        case 1: {
            auto *image = new TlvxDataImage;
            image->rollOver().setImage(QStringLiteral("pic%1.png").arg((seed + i) % pictureCount));
            component = image;
            break;
        }
        default:
            component = new TlvxDataColorZone;
            component->background().setBackgroundColor(QColor(20 * (i % 12), 128, 200));
            break;
        }
        component->newUnid();
        component->geometry().setPos(QPoint(20 + (i % 4) * 200, 40 + (i / 4) * 120 + seed % 7));
        component->geometry().setSize(QSize(180, 100));
        component->geometry().setZ(i);
        page.components().append(component);
    }
    return page.save(error);
}

} // namespace ComponentSite
