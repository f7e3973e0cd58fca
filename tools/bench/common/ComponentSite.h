#pragma once

#include "components/button/TlvxDataButtonV4.h"
#include "components/button/TlvxDataColorZone.h"
#include "components/forms/FormFieldItem.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "components/image/TlvxDataImage.h"
#include "components/media/TlvxDataSearchEngine.h"
#include "components/menu/DynMenuNode.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "project/HyperLink.h"
#include "project/LanguageDependantDataPage.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include "SettledSite.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QStringList>

// The pages of the large-site benchmarks, made of real components: texts of a paragraph with
// markup and a link, pictures of the site's library, colour zones, buttons linking to other
// pages, menus, photo albums and contact forms, under a title and a description. writeSite()
// makes the varied site that the generation, opening and publication benchmarks share.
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

// A photo album of four of the library's pictures.
inline TlvxDataGeneric *album(int page, int box)
{
    auto *album = new TlvxDataPhotoAlbum;
    for (int i = 0; i < 4; ++i)
        album->imageList().addImage(
            QStringLiteral("pic%1.png").arg((page + box + i) % pictureCount));
    return album;
}

// A contact form of a name, an address and a message, as the starting sites' contact page has.
inline TlvxDataGeneric *contactForm(int page)
{
    auto *form = new TlvxDataContactForm;
    const QList<int> types{FormFieldItem::Text, FormFieldItem::Email, FormFieldItem::TextArea};
    for (int type : types) {
        FormFieldItem field;
        field.setType(type);
        field.setMandatory(type != FormFieldItem::TextArea);
        field.setMaxChar(type == FormFieldItem::TextArea ? 2000 : 80);
        if (type == FormFieldItem::TextArea)
            field.setHeight(80);
        form->formItems().append(field);
    }
    form->setNbFormFields(int(types.size()));
    form->languageData(QString())->setLabels(
        {QStringLiteral("Your name"), QStringLiteral("Your e-mail address"),
         QStringLiteral("Your message about page %1").arg(page)});
    return form;
}

// Sentences of the varied pages' texts: a paragraph takes four of them from its page and box,
// so that pages differ in their words as well as in their numbers.
inline QString variedParagraph(int page, int box)
{
    static const QStringList sentences{
        QStringLiteral("The lighthouse keepers of the northern coast kept a log of every ship."),
        QStringLiteral("We design, plant and look after gardens, terraces and courtyards."),
        QStringLiteral("Ask for a free visit: we come, listen and give you a clear quote."),
        QStringLiteral("Five gardeners, one landscape designer and a van full of tools."),
        QStringLiteral("The harbour grew from a fishing village into a busy timber port."),
        QStringLiteral("Our bakery opens at six with bread baked in a wood-fired oven."),
        QStringLiteral("Every photograph of this series was taken on the river at dawn."),
        QStringLiteral("The choir rehearses on Thursday evenings in the old school hall."),
        QStringLiteral("Bring sturdy shoes: the path to the waterfall is steep and stony."),
        QStringLiteral("Lessons are given in small groups of four pupils at most."),
        QStringLiteral("The museum keeps a collection of maps drawn by local surveyors."),
        QStringLiteral("Orders placed before noon leave the workshop the same afternoon."),
        QStringLiteral("The festival closes with a concert on the market square."),
        QStringLiteral("Each room looks onto the orchard and has its own small terrace."),
        QStringLiteral("We repair clocks, barometers and music boxes of every age."),
        QStringLiteral("The recipe calls for ripe plums, brown sugar and a pinch of cinnamon.")};
    const QString font = QStringLiteral("f=DejaVu%20Sans s=14.00");
    const int n = int(sentences.size());
    const int first = (page * 7 + box * 3) % n;
    return QStringLiteral("<vq_text_04><%1 b=1 >Page %2, part %3. <%1 >%4 %5 <%1 b=1 >%6<%1 > %7 "
                          "<%1 lnk=http://example.org/%2/%3| >Read more<%1 > about it.")
        .arg(font)
        .arg(page)
        .arg(box)
        .arg(sentences.at(first), sentences.at((first + 5) % n), sentences.at((first + 9) % n),
             sentences.at((first + 13) % n));
}

inline TlvxDataGeneric *variedText(int page, int box)
{
    auto *text = new TlvxDataRichText;
    text->languageData(QString(), true)->setText(variedParagraph(page, box));
    return text;
}

// One page shape: its boxes (t text, i picture, z colour zone, b button, m menu, a photo album,
// f contact form) and the master it lies on (none, the first or the second).
struct Shape
{
    const char *kinds;
    int master;
};

// The shapes of the varied site: the first six are the pages of the starting sites (business
// home, services and contact; portfolio gallery and work; presentation), the others longer and
// mixed pages such as users grow them to.
inline const QList<Shape> &shapes()
{
    static const QList<Shape> list{{"zmitt", 1},     {"zmttt", 1},
                                   {"zmftt", 1},     {"mat", 2},
                                   {"mitt", 2},      {"bzittt", 0},
                                   {"ttitt", 1},     {"tztitbt", 1},
                                   {"itititit", 2},  {"ttttttttt", 1},
                                   {"zatt", 2},      {"tfzt", 1},
                                   {"bbbbtt", 0},    {"tiztbtiztbtiztb", 1},
                                   {"ttaitt", 2},    {"zzttiibb", 1},
                                   {"mtttitttf", 0}, {"tiztbtiztbtiztbtiztm", 2},
                                   {"ttbtt", 1},     {"aitbz", 2},
                                   {"t", 1},         {"iiiitt", 0}};
    return list;
}

inline QList<TlvxDataGeneric *> shapeBoxes(const Shape &shape, int page, int pageCount)
{
    QList<TlvxDataGeneric *> boxes;
    for (int box = 0; shape.kinds[box]; ++box) {
        switch (shape.kinds[box]) {
        case 't':
            boxes.append(variedText(page, box));
            break;
        case 'i':
            boxes.append(imageBox(page, box));
            break;
        case 'z':
            boxes.append(colourZone(page + box));
            break;
        case 'b':
            boxes.append(button(page, box * 37, pageCount));
            break;
        case 'a':
            boxes.append(album(page, box));
            break;
        case 'f':
            boxes.append(contactForm(page));
            break;
        default:
            boxes.append(menu(pageCount));
            break;
        }
    }
    return boxes;
}

// The masters and footers of the varied site: the first master holds a text, a picture and the
// menu above the first footer (a text and a button); the second a colour zone, a text and the
// menu above the second footer (a text, a picture and a button).
inline const QStringList &masterNames()
{
    static const QStringList names{QStringLiteral("master.wtml"), QStringLiteral("master2.wtml")};
    return names;
}

inline const QStringList &footerNames()
{
    static const QStringList names{QStringLiteral("footer.wpml"), QStringLiteral("footer2.wpml")};
    return names;
}

// A site just written, its files dated an hour back and opened and saved once, as the user who
// made it has it: the opening lists its pages in the site's folders and summarises them, the
// saving keeps both. False, with the reason in error, when it cannot be.
inline bool settleSite(const QString &site, QString *error)
{
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
    if (!dateSiteBack(site, earlier)) {
        *error = QStringLiteral("cannot date the files of %1").arg(site);
        return false;
    }
    WebProject project;
    if (!project.open(site)) {
        *error = QStringLiteral("cannot open the site: %1").arg(project.lastError());
        return false;
    }
    project.loadVirtualDirs(false);
    project.refreshPageSummaries();
    const bool saved = project.save();
    project.close(WebProject::CloseWithoutSaving);
    if (!saved || !dateSiteBack(site, earlier, false)) {
        *error = QStringLiteral("cannot save and date the files of %1").arg(site);
        return false;
    }
    return true;
}

// Writes the varied site of pageCount pages into site (a folder path ending with "/"), saved as
// the program saves a new site, its files dated an hour back and opened once, as the user who
// made it has it; false, with the reason in error, when it cannot be. With searchBox the first
// master carries a search box, so that every pass also writes the site's search index.
inline bool writeSite(const QString &site, int pageCount, QString *error, bool searchBox = false)
{
    if (!QDir().mkpath(site)) {
        *error = QStringLiteral("cannot create %1").arg(site);
        return false;
    }
    WebProject project;
    if (!project.open(site, true)) {
        *error = QStringLiteral("cannot create the site: %1").arg(project.lastError());
        return false;
    }
    if (!writePictures(&project)) {
        *error = QStringLiteral("cannot write the pictures in %1")
                     .arg(project.projectContext().imagesPath());
        return false;
    }
    const QStringList &masters = masterNames();
    const QStringList &footers = footerNames();
    QList<TlvxDataGeneric *> firstMaster{variedText(0, 0), imageBox(0, 1), menu(pageCount)};
    if (searchBox)
        firstMaster.append(new TlvxDataSearchEngine);
    bool saved
        = savePage(&project, masters.at(0), firstMaster, 0, QString(), footers.at(0), error)
          && savePage(&project, masters.at(1), {colourZone(3), variedText(1, 0), menu(pageCount)},
                      1, QString(), footers.at(1), error)
          && savePage(&project, footers.at(0), {variedText(2, 0), button(0, 0, pageCount)}, 2,
                      QString(), QString(), error)
          && savePage(&project, footers.at(1),
                      {variedText(3, 0), imageBox(3, 0), button(0, 1, pageCount)}, 3, QString(),
                      QString(), error);
    const QList<Shape> &kinds = shapes();
    for (int i = 0; saved && i < pageCount; ++i) {
        const Shape &shape = kinds.at(i % kinds.size());
        saved = savePage(&project, pageName(i), shapeBoxes(shape, i, pageCount), i,
                         shape.master ? masters.at(shape.master - 1) : QString(),
                         shape.master ? QString() : footers.at(i % 2), error);
    }
    project.projectContext().setHomePage(pageName(0));
    // The first save of the new project brings its pages to this version, which names their
    // pictures as the program names a picture placed on a page.
    if (!saved || !project.save()) {
        if (error->isEmpty())
            *error = QStringLiteral("cannot write the site");
        return false;
    }
    project.close(WebProject::CloseWithoutSaving);
    return settleSite(site, error);
}

// Edits one page of a site that writeSite() made, as a user does in the program: the first text
// of the page gets other words, the page and the site are saved. False, with the reason in error,
// when it cannot be.
inline bool editPage(const QString &site, int page, int pageCount, QString *error)
{
    WebProject project;
    if (!project.open(site)) {
        *error = QStringLiteral("cannot open the site: %1").arg(project.lastError());
        return false;
    }
    const QList<Shape> &kinds = shapes();
    const Shape &shape = kinds.at(page % kinds.size());
    QList<TlvxDataGeneric *> boxes = shapeBoxes(shape, page, pageCount);
    for (TlvxDataGeneric *box : std::as_const(boxes)) {
        if (auto *text = dynamic_cast<TlvxDataRichText *>(box)) {
            text->languageData(QString(), true)
                ->setText(variedParagraph(page + 1, 0) + QStringLiteral(" Edited."));
            break;
        }
    }
    const bool saved = savePage(&project, pageName(page), boxes, page,
                                shape.master ? masterNames().at(shape.master - 1) : QString(),
                                shape.master ? QString() : footerNames().at(page % 2), error)
                       && project.save();
    if (!saved && error->isEmpty())
        *error = QStringLiteral("cannot save the site");
    project.close(WebProject::CloseWithoutSaving);
    return saved;
}

// Edits every page of a site that writeSite() made, in one opening of the site, as a user does
// in the program: the first text of each page ends with the marker, the pages and the site are
// saved. Empty on success, else the reason.
inline QString editEveryPage(const QString &site, int pageCount, const QString &marker)
{
    WebProject project;
    if (!project.open(site))
        return QStringLiteral("cannot open the site: ") + project.lastError();
    QString error;
    const QList<Shape> &kinds = shapes();
    for (int page = 0; page < pageCount && error.isEmpty(); ++page) {
        const Shape &shape = kinds.at(page % kinds.size());
        QList<TlvxDataGeneric *> boxes = shapeBoxes(shape, page, pageCount);
        for (TlvxDataGeneric *box : std::as_const(boxes)) {
            if (auto *text = dynamic_cast<TlvxDataRichText *>(box)) {
                text->languageData(QString(), true)->setText(variedParagraph(page, 0) + marker);
                break;
            }
        }
        savePage(&project, pageName(page), boxes, page,
                 shape.master ? masterNames().at(shape.master - 1) : QString(),
                 shape.master ? QString() : footerNames().at(page % 2), &error);
    }
    if (error.isEmpty() && !project.save())
        error = QStringLiteral("cannot save the site");
    project.close(WebProject::CloseWithoutSaving);
    return error;
}

} // namespace ComponentSite
