/*
 * Checks that the classes registered at start-up keep the names, titles, pictures and small
 * answers that other parts of the program look up by string. Registration happens once in
 * initTestCase, and the later tests ask the registries what they hold, create objects from the
 * names found there and compare what those objects report. Because the lists come from the
 * registries themselves, a few tests also name entries that must be present, so that a lost
 * registration fails instead of merely shortening a loop. Module and sheet classes are identified
 * by their Qt meta-object class name, and two of the tests take their rows from a matching _data
 * function.
 */
#include "TestMain.h"
#include "app/ProgramClasses.h"
#include "components/image/editor/InspectorImage_cropping.h"
#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingRegistration.h"
#include "editor/ComponentIconResources.h"
#include "editor/InspectorBackground.h"
#include "editor/InspectorDialogCustomization.h"
#include "editor/InspectorGeometry.h"
#include "editor/InspectorHyperlink.h"
#include "editor/InspectorSheetRegistry.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentButton.h"
#include "editor/WysiwygComponentGrip.h"
#include "editor/WysiwygInspectorGeometry.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygModuleGeneric.h"
#include "project/FileResourceReference.h"
#include "project/ImageResourceReference.h"
#include "project/ImageResourceReferenceV2.h"
#include "project/ModuleRegistry.h"

#include <QHash>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>

// The identities of the classes the program registers at start-up.
class tst_ComponentIdentities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registeredNames_data();
    void registeredNames();
    void modulesOfRegisteredComponents();
    void everySheetHasItsTabIcon();
    void everyComponentHasItsEditorIcon();
    void moduleTitles();
    void sheetIdentities_data();
    void sheetIdentities();
    void smallAnswers();
};

// Qt Test runs this slot once before the other slots, including the _data functions. That order
// matters because registeredNames_data already reads the registered names while building its rows.
void tst_ComponentIdentities::initTestCase()
{
    // The registrations the program makes before its window opens.
    registerProgramClasses();
}

void tst_ComponentIdentities::registeredNames_data()
{
    // The column name and type must match the QFETCH in registeredNames, which looks the value up
    // by this name.
    QTest::addColumn<QString>("name");
    const QStringList names = XmlMappingRegistration::registeredNames();
    // The rows below are built from the registry's own list, so a class that was no longer
    // registered would just lose its row and nothing would fail. These fixed names catch that. A
    // failed QVERIFY leaves the function at once, before a row has been added.
    QVERIFY(names.contains(QStringLiteral("TlvxDataImage")));
    QVERIFY(names.contains(QStringLiteral("TlvxLanguageDataImage")));
    QVERIFY(names.contains(QStringLiteral("TlvxDataColorZone")));
    QVERIFY(names.contains(QStringLiteral("TlvxDataAnchor")));
    // Pages of the older format can be read.
    QVERIFY(names.contains(QStringLiteral("WebCompImageData")));
    // One row per registered name, tagged with the name itself, so a failure report shows which
    // class is concerned. The tag from qPrintable is a temporary, which is enough because newRow
    // makes its own copy.
    QVERIFY(names.contains(QStringLiteral("LanguageDependantDataImage")));
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// Runs once per row and checks the round trip from name to object and back. An object created for
// "TlvxDataImage" must answer "TlvxDataImage" from className; a creator registered under another
// class's name, or a class that inherits its parent's answer, fails here.
void tst_ComponentIdentities::registeredNames()
{
    QFETCH(QString, name);
    // The test owns the created object, and the unique_ptr also frees it when a failed check
    // returns early. The null check has to come before className is called.
    const std::unique_ptr<XmlMapping> object(XmlMapping::createInstance(name));
    QVERIFY(object);
    QCOMPARE(object->className(), name);
}

void tst_ComponentIdentities::modulesOfRegisteredComponents()
{
    // Every registered module belongs to a registered data class, and its sheets exist.
    const QStringList names = ModuleRegistry::names();
    // The loop below can only judge names that are still in the registry, so these three are
    // required explicitly.
    QVERIFY(names.contains(QStringLiteral("TlvxDataImage")));
    QVERIFY(names.contains(QStringLiteral("TlvxDataColorZone")));
    QVERIFY(names.contains(QStringLiteral("TlvxDataAnchor")));
    // Sheets that modules may name without an entry in InspectorSheetRegistry. A name in this list
    // is accepted as it stands; sheetIdentities builds these four directly with new.
    const QStringList shared
        = {QStringLiteral("InspectorBackground"), QStringLiteral("InspectorHyperlink"),
           QStringLiteral("InspectorDialogCustomization"), QStringLiteral("InspectorGeometry")};
    for (const QString &name : names) {
        // The module registry and the XML mapping registry are filled separately but share their
        // keys. A module whose name has no creator there fails, with the name as the message.
        QVERIFY2(XmlMappingRegistration::creator(name), qPrintable(name));
        const std::unique_ptr<WysiwygModuleGeneric> module(ModuleRegistry::create(name));
        QVERIFY(module);
        QVERIFY(!module->inspectorTitle().isEmpty());
        const QStringList sheets = module->inspectorSheetNames();
        for (const QString &sheet : sheets) {
            // The message joins module and sheet, for example "TlvxDataImage: SomeSheet", since
            // the sheet name alone would not tell which module asked for it.
            QVERIFY2(shared.contains(sheet) || InspectorSheetRegistry::names().contains(sheet),
                     qPrintable(name + QLatin1String(": ") + sheet));
        }
    }
}

// The inspector's tab of each family sheet shows a picture of the editor's folder: a missing
// file leaves a blank tab.
void tst_ComponentIdentities::everySheetHasItsTabIcon()
{
    // Declared before the sheets that are created with it, so it is still alive while the loop
    // reads them.
    QWidget parent;
    const QList<WysiwygInspectorSheet *> sheets = InspectorSheetRegistry::createAll(&parent);
    // With an empty list the loop would check nothing and the test would pass.
    QVERIFY(!sheets.isEmpty());
    for (const WysiwygInspectorSheet *sheet : sheets) {
        // The path is joined to the source directory at compile time, so the macro has to be a
        // string literal. The picture is read from the source tree, not from the compiled
        // resources: a sheet answering "text.png" needs
        // datas/skins/default/images/wysiwyg/text.png.
        const QString file
            = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/")
              + sheet->iconName();
        // QPixmap reports null both when the file is missing and when it cannot be decoded, so a
        // damaged picture fails as well.
        QVERIFY2(!QPixmap(file).isNull(),
                 qPrintable(QString::fromLatin1(sheet->metaObject()->className())
                            + QLatin1String(": ") + sheet->iconName()));
    }
}

// A component's placeholder on the canvas shows the picture named after its type. The blog and
// the visit counter of older sites keep theirs although no class of this program has their
// names any more.
void tst_ComponentIdentities::everyComponentHasItsEditorIcon()
{
    // The paths below start with ":/" and are therefore looked up in Qt's resource system, so the
    // icons have to be loaded before the first lookup.
    ComponentIconResources::ensureLoaded();
    QStringList names = ModuleRegistry::names();
    // These two are in no registry list and are added by hand; the first leads to
    // ":/icones_components/TlvxDataBlog.png".
    names << QStringLiteral("TlvxDataBlog") << QStringLiteral("TlvxDataCounter");
    // The list is not const, and as_const keeps the range loop from detaching it, which would copy
    // its shared data.
    for (const QString &name : std::as_const(names)) {
        const QString file = QStringLiteral(":/icones_components/") + name + QStringLiteral(".png");
        QVERIFY2(!QPixmap(file).isNull(), qPrintable(file));
    }
}

// The title the inspector shows for one selected component of each kind.
void tst_ComponentIdentities::moduleTitles()
{
    // Keyed by the module's class name, not by the data class name under which the registry
    // creates it. Two classes may share a title, as the two button modules do.
    const QHash<QString, QString> titles = {
        {QStringLiteral("TlvxModuleImage"), QStringLiteral("Image properties")},
        {QStringLiteral("TlvxModuleText"), QStringLiteral("Text properties")},
        {QStringLiteral("TlvxModuleDynMenu"), QStringLiteral("DynMenu properties")},
        {QStringLiteral("TlvxModuleButton"), QStringLiteral("Button properties")},
        {QStringLiteral("TlvxModuleButtonV4"), QStringLiteral("Button properties")},
        {QStringLiteral("TlvxModuleColorZone"), QStringLiteral("Color zone properties")},
        {QStringLiteral("TlvxModuleAnchor"), QStringLiteral("Anchor properties")},
        {QStringLiteral("TlvxModuleForm"), QStringLiteral("Contact Form properties")},
        {QStringLiteral("TlvxModuleForm5"), QStringLiteral("Contact Form5 properties")},
        {QStringLiteral("TlvxModuleFormV3"), QStringLiteral("Form properties")},
        {QStringLiteral("TlvxModulePhotoAlbum"), QStringLiteral("PhotoAlbum properties")},
        {QStringLiteral("TlvxModuleFrame"), QStringLiteral("Frame properties")},
        {QStringLiteral("TlvxModuleHtml"), QStringLiteral("Html properties")},
        {QStringLiteral("TlvxModuleFlash"), QStringLiteral("Flash properties")},
        {QStringLiteral("TlvxModuleVideo"), QStringLiteral("Video properties")},
        {QStringLiteral("TlvxModuleVideoV3"), QStringLiteral("Video properties")},
        {QStringLiteral("TlvxModuleSound"), QStringLiteral("Sound properties")},
        {QStringLiteral("TlvxModuleSearchEngine"), QStringLiteral("SearchEngine properties")},
        {QStringLiteral("TlvxModuleGoogleMap"), QStringLiteral("GoogleMap properties")},
        {QStringLiteral("TlvxModuleTemplateFrame"), QStringLiteral("TemplateFrame properties")},
        {QStringLiteral("TlvxModuleMarketPlace"), QStringLiteral("MarketPlace properties")},
    };
    // Collects the listed classes that were really met, for the count after the loop.
    QStringList seen;
    for (const QString &name : ModuleRegistry::names()) {
        const std::unique_ptr<WysiwygModuleGeneric> module(ModuleRegistry::create(name));
        const QString moduleClass = QString::fromLatin1(module->metaObject()->className());
        // Modules without an entry in the table are passed over here; their title is only required
        // to be non-empty, in modulesOfRegisteredComponents.
        if (!titles.contains(moduleClass))
            continue;
        seen << moduleClass;
        QCOMPARE(module->inspectorTitle(), titles.value(moduleClass));
    }
    // Guards against a table entry that no registered module matches, which the loop alone would
    // not notice. The table has 21 entries, so 21 modules must have been compared. This counts on
    // each listed class being created for one registered name, because a second name for the same
    // class would add it to the list again.
    QCOMPARE(seen.size(), titles.size());
}

// Each sheet's tab picture, whether it stays available for several selected components and the
// least height it asks of the inspector. The text box, menu content and Flash sheets write what
// the user changes into every selected component, so they stay available for several.
void tst_ComponentIdentities::sheetIdentities_data()
{
    QTest::addColumn<QString>("sheetClass");
    // The three expected answers travel as one string, so a row has a single value to compare and
    // a failure shows all three side by side.
    QTest::addColumn<QString>("answers");
    const struct
    {
        const char *sheet;
        const char *icon;
        // Turned into the word "several" when true and "one" when false.
        bool several;
        int height;
    } sheets[] = {
        {"InspectorGeometry", "geometry.png", true, 0},
        {"WysiwygInspectorGeometry", "geometry.png", true, 0},
        {"InspectorBackground", "background.png", true, 0},
        {"InspectorHyperlink", "link.png", false, 0},
        {"InspectorDialogCustomization", "inspect_theme.png", false, 0},
        {"InspectorImage_general", "general_image.png", true, 0},
        {"InspectorImage_cropping", "inspect_image_crop.png", false, 350},
        {"InspectorImage_fancybox", "inspect_image_fancybox.png", false, 250},
        {"InspectorText_general", "text_general.png", true, 0},
        {"InspectorRichText", "text.png", false, 0},
        {"InspectorButton_general", "general_button.png", true, 0},
        {"InspectorButton_text", "text.png", true, 0},
        {"InspectorAnchor_general", "inspect_anchor.png", true, 380},
        {"InspectorDynMenu_general", "general_dynmenu.png", true, 0},
        {"InspectorDynMenu_design", "dynmenu_design.png", true, 0},
        {"InspectorForm_general", "general_form.png", false, 0},
        {"InspectorForm_text_design", "inspect_text_and_design.png", true, 0},
        {"InspectorForm5_general", "general_form.png", false, 480},
        {"InspectorForm_generalV3", "general_form.png", false, 0},
        {"InspectorForm_text_designV3", "inspect_text_and_design.png", true, 0},
        {"InspectorPhotoAlbum_general", "inspect_photoalbum_general.png", false, 0},
        {"InspectorPhotoAlbum_settings1", "inspect_photoalbum_settings1.png", true, 0},
        {"InspectorPhotoAlbum_diaporama", "inspect_photoalbum_diaporama.png", true, 0},
        {"InspectorPhotoAlbum_comments", "inspect_photoalbum_comments.png", true, 0},
        {"InspectorFrame_general", "inspect_frame.png", true, 0},
        {"InspectorHtml_general", "inspect_html.png", true, 0},
        {"InspectorFlash_general", "inspect_flash_general.png", true, 0},
        {"InspectorFlash_variables", "inspect_flash_variables.png", true, 0},
        {"InspectorVideo_general", "inspect_video_general_v4.png", true, 0},
        {"InspectorVideo_generalV3", "inspect_video_general.png", true, 0},
        {"InspectorSound_general", "inspect_sound_general.png", true, 0},
        {"InspectorSound_design", "general_button.png", true, 0},
        {"InspectorSearchEngine_general", "inspect_search_engine_general.png", true, 0},
        {"InspectorGoogleMap_general", "inspect_googlemap.png", true, 380},
        {"InspectorTemplateFrame_general", "inspect_template.png", true, 0},
        {"InspectorMarketPlace_general", "market_general.png", false, 0},
        {"InspectorMarketPlace_design", "market_design.png", true, 0},
        {"GeneralPrestaShopInspector", "prestashop_general.png", false, 0},
        {"GeneralPrestaShopCartInspector", "prestashopCart_general.png", false, 0},
        {"GeneralPrestaShopAccountInspector", "prestashopAccount_general.png", false, 0},
        {"GeneralPrestaShopCurrencyInspector", "prestashopCurrency_general.png", false, 0},
        {"PrestaShopCustomizationInspector", "prestashop_customization.png", true, 0},
    };
    for (const auto &sheet : sheets) {
        // The crop sheet's row, for example, becomes "inspect_image_crop.png one 350". The arg
        // call with several arguments replaces all the places in one pass, so a percent sign
        // inside a value would not be taken for a place marker.
        QTest::newRow(sheet.sheet)
            << QString::fromLatin1(sheet.sheet)
            << QStringLiteral("%1 %2 %3")
                   .arg(QLatin1String(sheet.icon), QLatin1String(sheet.several ? "several" : "one"),
                        QString::number(sheet.height));
    }
}

// Runs once per row: builds the full set of sheets anew, finds the one whose class name the row
// gives and packs its answers in the same form as the row.
void tst_ComponentIdentities::sheetIdentities()
{
    QFETCH(QString, sheetClass);
    QFETCH(QString, answers);
    QWidget parent;
    // The view's own sheets and the crop sheet, which only the development layout registers,
    // beside the component families' sheets.
    QList<WysiwygInspectorSheet *> sheets = InspectorSheetRegistry::createAll(&parent);
    // A row for a sheet that is neither created by the registry nor added here fails in the lookup
    // below, so a new sheet of this kind needs an entry in both places.
    sheets << new InspectorBackground(&parent) << new InspectorHyperlink(&parent)
           << new InspectorDialogCustomization(&parent) << new InspectorGeometry(&parent)
           << new WysiwygInspectorGeometry(&parent) << new InspectorImage_cropping(&parent);
    // The whole class name is compared, so "InspectorGeometry" does not match
    // WysiwygInspectorGeometry. A sheet class has to carry Q_OBJECT to be found, as its
    // meta-object would otherwise give the name of its base class.
    const auto found = std::find_if(sheets.cbegin(), sheets.cend(), [&](const auto *sheet) {
        return QLatin1String(sheet->metaObject()->className()) == sheetClass;
    });
    // Must precede the dereference below; on failure the macro returns and the end iterator is
    // never read.
    QVERIFY2(found != sheets.cend(), qPrintable(sheetClass));
    const WysiwygInspectorSheet *sheet = *found;
    // The format and the words "several" and "one" must stay identical to those in
    // sheetIdentities_data, since the comparison is on plain text.
    QCOMPARE(QStringLiteral("%1 %2 %3")
                 .arg(sheet->iconName(),
                      QLatin1String(sheet->acceptsMultipleSelection() ? "several" : "one"),
                      QString::number(sheet->minimumSheetHeight())),
             answers);
}

void tst_ComponentIdentities::smallAnswers()
{
    // The three values have to stay distinct for the kinds to be told apart by number. The casts
    // give both sides of QCOMPARE the same type.
    QCOMPARE(int(WysiwygComponent::Type), 65537);
    QCOMPARE(int(WysiwygComponentGrip::Type), 65538);
    QCOMPARE(int(WysiwygComponentButton::Type), 65539);
    // Default-constructed references are enough here: the answer is expected without any file or
    // image being set. Both image forms say no, while the file reference says yes.
    QVERIFY(!ImageResourceReference().isMultilang());
    QVERIFY(!ImageResourceReferenceV2().isMultilang());
    QVERIFY(FileResourceReference().isMultilang());
}

// The .moc include after this line is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
VELLORIA_TEST_MAIN(tst_ComponentIdentities)
#include "tst_ComponentIdentities.moc"
