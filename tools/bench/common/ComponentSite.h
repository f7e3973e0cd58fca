#pragma once

#include "components/button/TlvxDataButtonV4.h"
#include "components/button/TlvxDataColorZone.h"
#include "components/image/TlvxDataImage.h"
#include "components/menu/DynMenuNode.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "project/HyperLink.h"
#include "project/LanguageDependantDataPage.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>

// The pages of the large-site benchmarks, made of real components: texts of a paragraph with
// markup and a link, pictures of the site's library, colour zones, buttons linking to other
// pages and a menu, under a title and a description.
namespace ComponentSite {

constexpr int pictureCount = 10;
constexpr int menuItems = 6;
// Of every 20 boxes: 8 texts, 4 pictures, 3 colour zones, 4 buttons and a menu.
constexpr const char *everyKind = "tiztbtiztbtiztbtiztm";
// Texts, pictures and colour zones in turn.
constexpr const char *plainKinds = "tiz";

inline QString pageName(int index)
{
    return QStringLiteral("p%1.wpml").arg(index);
}

// About 420 characters of running text in three runs: plain, bold and a link.
inline QString paragraph(int page, int box)
{
    const QString font = QStringLiteral("f=DejaVu%20Sans s=14.00");
    return QStringLiteral("<vq_text_04><%1 >Page %2, paragraph %3. The lighthouse keepers of the "
                          "northern coast kept a log of every ship that passed, the weather of "
                          "each day and the state of the lamp; <%1 b=1 >their notes, read "
                          "today, tell how the harbour grew<%1 > from a fishing village into "
                          "a port that sent timber and grain across the sea, and how the town "
                          "around it changed with every season. <%1 lnk=http://example.org/%3| "
                          ">Read the keepers' log<%1 > for the whole story.")
        .arg(font)
        .arg(page)
        .arg(box);
}

inline TlvxDataGeneric *textBox(int page, int box)
{
    auto *text = new TlvxDataRichText;
    text->languageData(QString(), true)->setText(paragraph(page, box));
    return text;
}

inline TlvxDataGeneric *imageBox(int page, int box)
{
    auto *image = new TlvxDataImage;
    image->rollOver().setImage(QStringLiteral("pic%1.png").arg((page + box) % pictureCount));
    return image;
}

inline TlvxDataGeneric *colourZone(int box)
{
    auto *zone = new TlvxDataColorZone;
    zone->background().setBackgroundColor(QColor(20 * (box % 12), 128, 200));
    return zone;
}

inline TlvxDataGeneric *button(int page, int box, int pageCount)
{
    auto *button = new TlvxDataButtonV4;
    ButtonGraphicProperties &look = button->graphicProps();
    look.stateNormal().background().color().setColor(QColor(40, 90, 140));
    look.stateOver().background().color().setColor(QColor(60, 120, 180));
    look.link().setLinkType(HyperLink::InternalPageLink);
    look.link().setUrl(pageName((page + box + 1) % pageCount));
    button->setLabel(QString(), QStringLiteral("Next page %1").arg(box));
    return button;
}

inline TlvxDataGeneric *menu(int pageCount)
{
    auto *menu = new TlvxDataDynMenu;
    DynMenuTree &tree = menu->menuTree();
    for (int i = 0; i < menuItems; ++i) {
        DynMenuNode node;
        node.setNodeData(DynMenuNodeData(QStringLiteral("Chapter %1").arg(i + 1)));
        node.link().hyperLink().setLinkType(HyperLink::InternalPageLink);
        node.link().hyperLink().setUrl(pageName(i * pageCount / menuItems));
        tree.appendRoot(node);
    }
    tree.storeLanguageData(menu->languageData(QString()));
    return menu;
}

// The count boxes of one page, their kinds taken in turn from kinds (t text, i picture, z colour
// zone, b button, m menu).
inline QList<TlvxDataGeneric *> pageBoxes(int page, int count, int pageCount, const char *kinds)
{
    const int cycle = int(qstrlen(kinds));
    QList<TlvxDataGeneric *> boxes;
    for (int box = 0; box < count; ++box) {
        switch (kinds[box % cycle]) {
        case 't':
            boxes.append(textBox(page, box));
            break;
        case 'i':
            boxes.append(imageBox(page, box));
            break;
        case 'z':
            boxes.append(colourZone(box));
            break;
        case 'b':
            boxes.append(button(page, box, pageCount));
            break;
        default:
            boxes.append(menu(pageCount));
            break;
        }
    }
    return boxes;
}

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

// Writes one page holding the boxes (the page takes them); false, with the reason in error, when
// it cannot be.
inline bool savePage(WebProject *project, const QString &name,
                     const QList<TlvxDataGeneric *> &boxes, int seed, const QString &templateName,
                     const QString &footer, QString *error)
{
    WebPageData page(project, name);
    page.pageProperties().setTemplateName(templateName);
    page.pageProperties().setPageFooter(footer);
    auto *item = dynamic_cast<LanguageDependantDataPage *>(page.languageData(QString(), true));
    if (item) {
        item->setWebTitle(QStringLiteral("Page %1").arg(seed));
        item->setWebDescription(QStringLiteral("The description of page %1").arg(seed));
    }
    for (int i = 0; i < boxes.size(); ++i) {
        TlvxDataGeneric *data = boxes.at(i);
        data->newUnid();
        data->geometry().setPos(QPoint(20 + (i % 4) * 200, 40 + (i / 4) * 160 + seed % 7));
        data->geometry().setSize(QSize(180, 140));
        data->geometry().setZ(i);
        page.components().append(data);
    }
    return page.save(error);
}

} // namespace ComponentSite
