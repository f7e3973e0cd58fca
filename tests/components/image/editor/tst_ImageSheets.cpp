/*
 * Drives the inspector sheets of an image component through a scene, a view and an inspector, and
 * checks both what the widgets show and what reaches the component's data. init() opens a new
 * ImageEditorTestSite for each test function and cleanup() drops it, so selections, undo steps and
 * project settings do not carry over. Most tests select an image, which binds the inspector's
 * sheets to it, then fetch a sheet by class name, operate its child widgets by object name and
 * read the data back. The crop sheet is built and bound by hand instead. A small zone component
 * stands beside the image wherever another kind is needed.
 */
#include "ImageEditorTestSite.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include "components/image/TlvxDataImage.h"
#include "components/image/TlvxLanguageDataImage.h"
#include "components/image/editor/CroppingImageWidget.h"
#include "components/image/editor/CroppingRectItem.h"
#include "components/image/editor/FancyBoxSettingsDialog.h"
#include "components/image/editor/InspectorImage_cropping.h"
#include "components/image/editor/InspectorImage_fancybox.h"
#include "components/image/editor/InspectorImage_general.h"
#include "components/image/editor/TlvxModuleImage.h"
#include "core/xml/XmlMappingRegistration.h"
#include "editor/InspectorHyperlink.h"
#include "editor/WysiwygInspectorGeometry.h"
#include "editor/PickerImageWidget.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "editor/WysiwygToolBar.h"
#include "project/ModuleRegistry.h"
#include "project/ResourceReferenceOperation.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebProject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <memory>

// A component that lists the sheets a colour zone lists.
class ZoneTestData : public TlvxDataGeneric
{
public:
    // Has to equal the name registered in initTestCase(), because the tests hand it to
    // createComponentFromDump() to have the scene build a component of this kind.
    QString className() const override { return QStringLiteral("TlvxDataZoneTest"); }
};

class ZoneTestModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    void paint(QPainter *) override {}
    // InspectorHyperlink is shown for a lone image too, yet a selection of an image and a zone is
    // expected to show InspectorGeometry alone. Being listed by both kinds is therefore not enough
    // for a sheet to be shared.
    QStringList inspectorSheetNames() const override
    {
        return {QStringLiteral("InspectorBackground"), QStringLiteral("InspectorHyperlink"),
                QStringLiteral("InspectorGeometry")};
    }
    QString inspectorTitle() const override { return QStringLiteral("Zone"); }
};

namespace {

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The val attribute of the element's first descendant of that name in the XML file.
QString storedValue(const QString &path, const QString &name)
{
    QDomDocument document;
    document.setContent(fileContent(path));
    // When no element has that name, item(0) is a null node and the result is an empty string,
    // which looks the same as an empty val.
    return document.documentElement().elementsByTagName(name).item(0).toElement().attribute(
        QStringLiteral("val"));
}

} // namespace

// Qt Test runs the private slots as tests, apart from initTestCase(), init() and cleanup(), which
// it calls around them, and the slot ending in _data, which supplies rows to its namesake. The
// helpers sit under plain private so that they are not run as tests.
class tst_ImageSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sheetsOfAnImage();
    void imageAndOtherComponentShareOnlyGeometry();
    void generalSheetControls();
    void tooltipInCurrentLanguageOnly();
    void reflexionAndLightboxDisableControls();
    void lightboxSwitchReachesHiddenGeneralSheet();
    void groupsAndOrder();
    void dialogShowsSettings();
    void dialogAcceptedSavesSettings();
    void dialogCancelledChangesNothing();
    void cropShowsStoredCrop();
    void cropSliderAndDrag();
    void originalSizeOfThePicture_data();
    void originalSizeOfThePicture();
    void keptProportionLeavesTheBorderOut();

private:
    WysiwygComponent *selectImage(const QString &key = QString(),
                                  const std::function<void(TlvxDataImage &)> &setup = {});
    // The name is the sheet's class name as the inspector knows it. The result is null when the
    // inspector has no such sheet or when the sheet is not a T; sheetsOfAnImage() relies on the
    // null to show that the crop sheet is absent.
    template<class T> T *sheet(const char *name) const
    {
        return qobject_cast<T *>(m_site->view()->inspector()->sheet(QLatin1String(name)));
    }
    // The file name is appended without a separator, so sitePath() has to end with one.
    QString projectFile() const { return m_site->sitePath() + QStringLiteral("web_project.xml"); }

    // Set from init() to cleanup() only; the helpers above dereference it without a check.
    std::unique_ptr<ImageEditorTestSite> m_site;
};

void tst_ImageSheets::initTestCase()
{
    // Both registries get the same name: one maps the XML of a dump to the data class, the other
    // leads to the module class. They are filled once, before the first test creates a zone.
    XmlMappingRegistration::add<ZoneTestData>(QStringLiteral("TlvxDataZoneTest"));
    ModuleRegistry::add<ZoneTestModule>(QStringLiteral("TlvxDataZoneTest"));
}

void tst_ImageSheets::init()
{
    m_site = std::make_unique<ImageEditorTestSite>();
    // When this fails, Qt Test does not run the test function that would have followed, so the
    // tests can use m_site without checking it.
    QVERIFY(m_site->open());
}

void tst_ImageSheets::cleanup()
{
    // Runs after the test function has returned, so sheets and dialogs that were local to it are
    // already destroyed when the site and its scene go.
    m_site.reset();
}

// Adds an image of 120 by 90 and makes it the whole selection, which binds the inspector's sheets
// to it. A null result from addImage() is passed on and leaves the selection as it was. Tests that
// care about the frame's size rely on these numbers.
WysiwygComponent *tst_ImageSheets::selectImage(const QString &key,
                                               const std::function<void(TlvxDataImage &)> &setup)
{
    WysiwygComponent *item = m_site->addImage(QPoint(20, 20), QSize(120, 90), key, setup);
    if (item)
        m_site->scene()->selectComponents({item});
    return item;
}

void tst_ImageSheets::sheetsOfAnImage()
{
    const struct
    {
        const char *name;
        const char *icon;
        bool several;
        int height;
    } expected[] = {{"InspectorImage_general", "general_image.png", true, 0},
                    {"InspectorImage_fancybox", "inspect_image_fancybox.png", false, 250}};
    for (const auto &entry : expected) {
        auto *found = sheet<WysiwygInspectorSheet>(entry.name);
        QVERIFY2(found, entry.name);
        QCOMPARE(found->iconName(), QLatin1String(entry.icon));
        QCOMPARE(found->acceptsMultipleSelection(), entry.several);
        QCOMPARE(found->minimumSheetHeight(), entry.height);
        // iconName() is a bare file name. Looking it up in the default skin of the source tree
        // makes a renamed or forgotten icon file fail here.
        QVERIFY(QFileInfo::exists(
            QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/")
            + QLatin1String(entry.icon)));
    }
    // The crop sheet belongs to the development layout only.
    QVERIFY(!sheet<WysiwygInspectorSheet>("InspectorImage_cropping"));

    selectImage();
    WysiwygInspector *inspector = m_site->view()->inspector();
    QStringList shown;
    const QList<QWidget *> sheets = inspector->toolBar()->shownSheets();
    // The runtime class names are collected in the order of the tool bar, and the list comparison
    // below checks that order as well as the content.
    for (QWidget *widget : sheets)
        shown << QString::fromLatin1(widget->metaObject()->className());
    QCOMPARE(shown, (QStringList{"InspectorImage_general", "InspectorImage_fancybox",
                                 "InspectorHyperlink", "InspectorGeometry"}));
    QCOMPARE(inspector->windowTitle(), QStringLiteral("Image properties"));
}

void tst_ImageSheets::imageAndOtherComponentShareOnlyGeometry()
{
    WysiwygComponent *image = m_site->addImage(QPoint(10, 10), QSize(50, 50), QString());
    ZoneTestData zone;
    zone.geometry().setPos(QPoint(100, 10));
    zone.geometry().setSize(QSize(50, 50));
    // The local zone only supplies the XML. The scene builds a component of its own from it and
    // returns the id, by which that component is then looked up.
    const QString id = m_site->scene()->createComponentFromDump(
        zone.className(), zone.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    WysiwygComponent *other = m_site->scene()->componentById(id);
    QVERIFY(other);
    m_site->scene()->selectComponents({image, other});
    QStringList shown;
    const QList<QWidget *> sheets = m_site->view()->inspector()->toolBar()->shownSheets();
    for (QWidget *widget : sheets)
        shown << QString::fromLatin1(widget->metaObject()->className());
    QCOMPARE(shown, QStringList{"InspectorGeometry"});
}

void tst_ImageSheets::generalSheetControls()
{
    selectImage();
    auto *general = sheet<InspectorImage_general>("InspectorImage_general");
    QVERIFY(general->boundData());
    auto *sizes = general->findChild<QComboBox *>(QStringLiteral("cb_border_size"));
    QStringList items;
    // The sizes go up by one as far as 10 and by five from there to 45, so an entry's index equals
    // its size only up to 10.
    for (int i = 0; i < sizes->count(); ++i)
        items << sizes->itemText(i);
    QCOMPARE(items, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20",
                                 "25", "30", "35", "40", "45"}));
    auto *link = sheet<InspectorHyperlink>("InspectorHyperlink");
    QCOMPARE(link->linkWidget()->options(), 239);
    // The shown picture can be replaced, not removed; the one under the mouse can be removed.
    auto *normal = general->findChild<PickerImageWidget *>(QStringLiteral("bt_image_0"));
    auto *over = general->findChild<PickerImageWidget *>(QStringLiteral("bt_image_1"));
    // Both pickers get a picture and the same flag, so the difference in the remove button comes
    // from how the sheet set them up and not from these calls.
    normal->setImage(QStringLiteral("a.png"), true);
    over->setImage(QStringLiteral("b.png"), true);
    QVERIFY(!normal->isRemoveShown());
    QVERIFY(over->isRemoveShown());

    // A module of another kind leaves the sheet unbound.
    general->resetBindings();
    ZoneTestModule module;
    ZoneTestData data;
    // The selected image was bound at the start. Without the reset above, a non-null boundData()
    // could be a leftover, and the check would say nothing about how this module was received.
    general->initMapProperties(&data, &module);
    QVERIFY(!general->boundData());
}

void tst_ImageSheets::tooltipInCurrentLanguageOnly()
{
    // The text is given under "en" only, so the sheet, which works under the empty code, has an
    // entry beside its own that it must leave alone.
    WysiwygComponent *item = selectImage(QString(), [](TlvxDataImage &data) {
        data.languageData(QStringLiteral("en"))->setTooltip(QStringLiteral("english"));
    });
    QUndoStack *undo = m_site->scene()->undoStack();
    const int steps = undo->count();
    auto *general = sheet<InspectorImage_general>("InspectorImage_general");
    // The page has no languages of its own ("fr" is chosen on a multi-language site): its
    // components keep their texts under the empty code.
    QCOMPARE(general->languageCode(), QString());
    auto *edit = general->findChild<QLineEdit *>(QStringLiteral("edit_tooltip"));
    QVERIFY(edit->isEnabled());
    // Binding alone makes no step.
    QCOMPARE(undo->count(), steps);

    // setText() emits textChanged() but not textEdited() or editingFinished(), and the data is
    // read right after it, so the sheet has to store on the change itself. The stored text is
    // trimmed and its inner runs of spaces shrink to one: "  a   b " becomes "a b".
    edit->setText(QStringLiteral("  a   b "));
    const TlvxDataImage *data = ImageEditorTestSite::data(item);
    QCOMPARE(const_cast<TlvxDataImage *>(data)->languageData(QString())->tooltip(),
             QStringLiteral("a b"));
    // The edit goes to the entry of the sheet's own language code; a text kept under another code
    // must survive it.
    QCOMPARE(const_cast<TlvxDataImage *>(data)->languageData(QStringLiteral("en"))->tooltip(),
             QStringLiteral("english"));
    // Checks that the edit can be undone, but leaves open how many steps it takes.
    QVERIFY(undo->count() > steps);

    // Two images selected: the field is not usable.
    WysiwygComponent *second = m_site->addImage(QPoint(200, 20), QSize(50, 50), QString());
    m_site->scene()->selectComponents({item, second});
    QVERIFY(!edit->isEnabled());
}

void tst_ImageSheets::reflexionAndLightboxDisableControls()
{
    // The lightbox is switched on before the image is selected, so the over picture's disabled
    // state below comes from binding and not from a change of the switch.
    selectImage(QString(), [](TlvxDataImage &data) { data.setUseFancybox(true); });
    auto *general = sheet<InspectorImage_general>("InspectorImage_general");
    auto *over = general->findChild<PickerImageWidget *>(QStringLiteral("bt_image_1"));
    auto *reflexion = general->findChild<QCheckBox *>(QStringLiteral("cb_reflexion"));
    // Object names of the border, corner and shadow controls. They depend on the reflection alone:
    // the lightbox, on from the start, leaves them usable.
    const QStringList styled = {"lBorder",   "cb_border_size",  "bt_edit_corner",
                                "cb_corner", "bt_color_border", "widget_drop_shadow"};
    QVERIFY(!over->isEnabled());
    for (const QString &name : styled)
        QVERIFY2(general->findChild<QWidget *>(name)->isEnabled(), qPrintable(name));

    // The over picture is already disabled by the lightbox, so the reflection must leave it so
    // while it disables the styled controls.
    reflexion->setChecked(true);
    for (const QString &name : styled)
        QVERIFY2(!general->findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    QVERIFY(!over->isEnabled());
    // Switched off, everything is usable again, the over picture too, until the lightbox
    // switch changes or the sheet is bound again.
    reflexion->setChecked(false);
    for (const QString &name : styled)
        QVERIFY2(general->findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    QVERIFY(over->isEnabled());
}

void tst_ImageSheets::lightboxSwitchReachesHiddenGeneralSheet()
{
    WysiwygComponent *item = selectImage();
    WysiwygInspector *inspector = m_site->view()->inspector();
    auto *fancybox = sheet<InspectorImage_fancybox>("InspectorImage_fancybox");
    auto *general = sheet<InspectorImage_general>("InspectorImage_general");
    // Brings the lightbox sheet to the front, so that the general sheet is not the current one
    // when the switch changes.
    inspector->showSheet(fancybox);
    QCOMPARE(inspector->currentSheet(), fancybox);
    auto *over = general->findChild<PickerImageWidget *>(QStringLiteral("bt_image_1"));
    QVERIFY(over->isEnabled());

    auto *lightbox = fancybox->findChild<QGroupBox *>(QStringLiteral("cb_fancy_box"));
    lightbox->setChecked(true);
    // isEnabled() depends on the widget and its parents being enabled, not on being visible, so it
    // can be asked of a sheet that is not on view. The change has to reach that sheet without a
    // new binding.
    QVERIFY(!over->isEnabled());
    QVERIFY(ImageEditorTestSite::data(item)->useFancybox());
    // Switching back must free the over picture at once, without the image being selected again.
    lightbox->setChecked(false);
    QVERIFY(over->isEnabled());
}

void tst_ImageSheets::groupsAndOrder()
{
    // The group id is set while grouping stays off, so the test also shows that the group is
    // displayed whether or not the order field is.
    WysiwygComponent *item = selectImage(QString(), [](TlvxDataImage &data) {
        data.setUseFancybox(true);
        data.setFancyboxGroupId(QStringLiteral("2"));
    });
    auto *fancybox = sheet<InspectorImage_fancybox>("InspectorImage_fancybox");
    auto *groups = fancybox->findChild<QComboBox *>(QStringLiteral("cb_group"));
    auto *order = fancybox->findChild<QSpinBox *>(QStringLiteral("edit_fancybox_order"));
    auto *grouped = fancybox->findChild<QGroupBox *>(QStringLiteral("gb_grouped_fancybox"));
    // Entry 0 is the default group, stored as an empty id, and entries 1 to 10 are the numbered
    // groups. The stored id "2" therefore shows index 2, and picking index 3 stores "3".
    QCOMPARE(groups->count(), 11);
    QCOMPARE(groups->itemText(0), QStringLiteral("Default Fancy Group"));
    QCOMPARE(groups->itemData(0).toString(), QString());
    QCOMPARE(groups->itemText(10), QStringLiteral("Fancy Group n 10"));
    QCOMPARE(groups->currentIndex(), 2);
    QCOMPARE(order->minimum(), 0);
    QCOMPARE(order->maximum(), 10000);
    QCOMPARE(order->singleStep(), 10);
    // Grouping is off: no order.
    QVERIFY(order->isHidden());

    const TlvxDataImage *data = ImageEditorTestSite::data(item);
    groups->setCurrentIndex(3);
    // setCurrentIndex() does not emit activated(), which a combo box sends when the user picks an
    // entry. The test sends it by hand after moving the index, as a real choice would do both.
    emit groups->activated(3);
    QCOMPARE(data->fancyboxGroupId(), QStringLiteral("3"));
    groups->setCurrentIndex(0);
    emit groups->activated(0);
    QCOMPARE(data->fancyboxGroupId(), QString());

    grouped->setChecked(true);
    // isHidden() reports the field's own state. isVisible() would also be false whenever the sheet
    // or the window around it is not shown.
    QVERIFY(!order->isHidden());
    QVERIFY(data->isFancyboxGrouped());
    grouped->setChecked(false);
    QVERIFY(order->isHidden());
}

void tst_ImageSheets::dialogShowsSettings()
{
    // Built without arguments, the dialog finds the project's settings by itself. The values
    // checked below are those of a project whose settings nobody has changed.
    FancyBoxSettingsDialog dialog;
    QCOMPARE(dialog.imageSizeCombo()->count(), 11);
    QCOMPARE(dialog.imageSizeCombo()->itemText(0), QStringLiteral("200 x 200"));
    // An item's data is the side of the square in pixels as a number and its text is the written
    // form, as in "200 x 200". The tests look sizes up by the number.
    QCOMPARE(dialog.imageSizeCombo()->itemData(10).toInt(), 1200);
    QCOMPARE(dialog.imageSizeCombo()->currentData().toInt(), 800);
    QStringList transitions;
    for (int i = 0; i < dialog.animationTypeCombo()->count(); ++i)
        transitions << dialog.animationTypeCombo()->itemData(i).toString();
    // The order counts as well as the values, because "fade" at index 0 is what an unknown
    // transition falls back to.
    QCOMPARE(transitions, (QStringList{"fade", "elastic", "elastic_1", "none"}));
    QStringList titles;
    for (int i = 0; i < dialog.titlePositionCombo()->count(); ++i)
        titles << dialog.titlePositionCombo()->itemData(i).toString();
    QCOMPARE(titles, (QStringList{"float", "inside", "over"}));
    QCOMPARE(dialog.animationTypeCombo()->currentData().toString(), QStringLiteral("elastic"));
    QCOMPARE(dialog.titlePositionCombo()->currentData().toString(), QStringLiteral("inside"));
    QVERIFY(!dialog.cyclicModeCheckBox()->isChecked());
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

    // A transition out of the list shows the first item; the closing transition is not shown.
    ProjectGeneralSettings general = m_site->project()->generalSettings();
    // The settings are edited in a copy, which takes effect only through setGeneralSettings(). The
    // second dialog has to be created after that call to show them.
    general.fancyboxSettings().setTransitionIn(QStringLiteral("bounce"));
    // "none" is the last of the four listed transitions, index 3. If the dialog showed the closing
    // transition, the index checked below would be 3 and not 0.
    general.fancyboxSettings().setTransitionOut(QStringLiteral("none"));
    // 750 is not among the offered sizes, so the combo box shows the first one, 200, rather than
    // the nearest.
    general.fancyboxSettings().setSizemaxImages(750);
    m_site->project()->setGeneralSettings(general);
    FancyBoxSettingsDialog odd;
    QCOMPARE(odd.animationTypeCombo()->currentIndex(), 0);
    QCOMPARE(odd.imageSizeCombo()->currentIndex(), 0);
}

void tst_ImageSheets::dialogAcceptedSavesSettings()
{
    WysiwygComponent *item = selectImage(QStringLiteral("photo.jpg"),
                                         [](TlvxDataImage &data) { data.setUseFancybox(true); });
    // The picture is larger than the size chosen below in both directions and is not square, which
    // keeps its own size apart from the box checked at the end.
    QVERIFY(m_site->addPicture(QStringLiteral("photo.jpg"), QSize(1600, 1200), Qt::blue, "JPEG"));
    auto *fancybox = sheet<InspectorImage_fancybox>("InspectorImage_fancybox");
    bool answered = false;
    // Created before the click, because the dialog is answered while click() is still running. The
    // guard skips widgets of other classes and makes sure the dialog is filled in and accepted
    // once, even if the callback is called again.
    ModalAnswerer answerer([&](QWidget *widget) {
        auto *dialog = qobject_cast<FancyBoxSettingsDialog *>(widget);
        if (!dialog || answered)
            return;
        answered = true;
        // Entries are found by their data, so the test does not depend on their position in the
        // list.
        dialog->imageSizeCombo()->setCurrentIndex(dialog->imageSizeCombo()->findData(1000));
        dialog->animationTypeCombo()->setCurrentIndex(
            dialog->animationTypeCombo()->findData(QStringLiteral("elastic_1")));
        dialog->cyclicModeCheckBox()->setChecked(true);
        dialog->accept();
    });
    fancybox->findChild<QPushButton *>(QStringLiteral("bt_fancybox_default_settings"))->click();
    // Without this check, a dialog that did not open would show up only as wrong settings further
    // down.
    QVERIFY(answered);

    const FancyBoxSettings &settings = m_site->project()->generalSettings().fancyboxSettings();
    QCOMPARE(settings.sizemaxImages(), 1000);
    QCOMPARE(settings.transitionIn(), QStringLiteral("elastic_1"));
    // The dialog offers a single transition, and accepting it stores that choice for opening and
    // closing alike.
    QCOMPARE(settings.transitionOut(), QStringLiteral("elastic_1"));
    QVERIFY(settings.cyclicMode());
    // The test does not call save(), so the file can hold these values only if accepting the
    // dialog wrote the project.
    QVERIFY(fileContent(projectFile()).contains("<sizemax_images val=\"1000\""));
    QCOMPARE(storedValue(projectFile(), QStringLiteral("transitionIn")),
             QStringLiteral("elastic_1"));
    QCOMPARE(storedValue(projectFile(), QStringLiteral("transitionOut")),
             QStringLiteral("elastic_1"));

    ResourceReferenceOperation pass(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    pass.setProject(m_site->project());
    ImageEditorTestSite::data(item)->applyResourceOperation(&pass);
    // The size is the box the picture has to fit in, taken from the new setting, and not the size
    // of the result: 1600 by 1200 fitted into it would be 1000 by 750.
    QCOMPARE(ImageEditorTestSite::data(item)->fancyboxBigImage().transformation().size(),
             QSize(1000, 1000));
}

void tst_ImageSheets::dialogCancelledChangesNothing()
{
    // Saving first puts the current state on disk, so a later difference in the file could come
    // only from the dialog.
    QVERIFY(m_site->project()->save());
    const QByteArray before = fileContent(projectFile());
    FancyBoxSettingsDialog dialog;
    // Index 0 is 200, unlike the 800 in force, so there is a real change for reject() to throw
    // away.
    dialog.imageSizeCombo()->setCurrentIndex(0);
    dialog.reject();
    QCOMPARE(fileContent(projectFile()), before);
    QCOMPARE(m_site->project()->generalSettings().fancyboxSettings().sizemaxImages(), 800);
}

void tst_ImageSheets::cropShowsStoredCrop()
{
    QVERIFY(m_site->addPicture(QStringLiteral("photo.png"), QSize(400, 200), Qt::blue));
    WysiwygComponent *item = m_site->addImage(
        QPoint(10, 10), QSize(100, 50), QStringLiteral("photo.png"), [](TlvxDataImage &data) {
            ImageTransformation transformation;
            // The numbers are percentages of the picture: left, top, width and height. The height
            // of 30 differs from the width on purpose, see the check of cropping() below.
            transformation.setCrop(QRectF(10, 20, 50, 30));
            data.rollOver().image().setTransformation(transformation);
        });
    InspectorImage_cropping crop;
    QCOMPARE(crop.iconName(), QStringLiteral("inspect_image_crop.png"));
    QCOMPARE(crop.minimumSheetHeight(), 350);
    QVERIFY(!crop.acceptsMultipleSelection());
    crop.resize(280, 642);
    // The view's size sets the scale of the numbers below. The 400 by 200 picture fills 200 by
    // 100, so one percent is 2 pixels across and 1 pixel down. It is set after the sheet's own
    // size and before binding.
    crop.cropView()->resize(200, 100);
    // The spy and the step count are in place before binding, so showing a stored crop must
    // neither emit croppingChanged() nor add an undo step.
    QSignalSpy changed(crop.cropView(), &CroppingImageWidget::croppingChanged);
    const int steps = m_site->scene()->undoStack()->count();
    // The inspector does not hold this sheet, so the test binds it itself: first the scene, then
    // the module, then the data.
    crop.setScene(m_site->scene());
    crop.attachModule(item->module());
    crop.initMapProperties(item->module()->getDataSnapshot(), item->module());

    QCOMPARE(crop.slider()->value(), 50);
    // One slider serves both directions, so the height follows the width: the stored 50 by 30 is
    // shown as 50 by 50 at the same corner.
    QCOMPARE(crop.cropView()->cropping(), QRectF(10, 20, 50, 50));
    QCOMPARE(crop.cropView()->imageSize(), QSize(400, 200));
    const QRectF placed = crop.cropView()->cropItem()->cropRectInScene();
    // Half of the 200 by 100 view in each direction, which keeps the picture's proportion.
    QCOMPARE(placed.size(), QSizeF(100, 50));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_site->scene()->undoStack()->count(), steps);
}

void tst_ImageSheets::cropSliderAndDrag()
{
    QVERIFY(m_site->addPicture(QStringLiteral("photo.png"), QSize(400, 200), Qt::blue));
    WysiwygComponent *item = m_site->addImage(
        QPoint(10, 10), QSize(100, 50), QStringLiteral("photo.png"), [](TlvxDataImage &data) {
            ImageTransformation transformation;
            // A left edge at 40 with a width of 50 leaves room up to 90 percent, so widening to 80
            // has to push the rectangle back.
            transformation.setCrop(QRectF(40, 10, 50, 50));
            data.rollOver().image().setTransformation(transformation);
        });
    InspectorImage_cropping crop;
    crop.resize(280, 642);
    crop.cropView()->resize(200, 100);
    QSignalSpy changed(crop.cropView(), &CroppingImageWidget::croppingChanged);
    crop.setScene(m_site->scene());
    crop.attachModule(item->module());
    crop.initMapProperties(item->module()->getDataSnapshot(), item->module());

    crop.slider()->setValue(80);
    // At 80 percent wide the left edge can be at 20 at most, since 20 + 80 = 100, so the former 40
    // is pulled back to 20.
    QCOMPARE(crop.cropView()->cropping().x(), 20.0);
    QCOMPARE(crop.cropView()->cropping().width(), 80.0);
    // The slider changes the stored crop without this signal; in this test it comes from moving
    // the rectangle.
    QCOMPARE(changed.count(), 0);
    // What is stored is what the rectangle shows: its bottom and right edges stay 3 pixels
    // inside the picture.
    const TlvxDataImage *data = ImageEditorTestSite::data(item);
    const QRectF stored = data->rollOver().image().transformation().crop();
    QCOMPARE(stored.width(), 80.0);
    // The view is 200 pixels wide and the rectangle 160, so with 3 pixels kept free the left edge
    // is at 200 - 160 - 3 = 37 pixels, which is 18.5 percent. The top stays at 10, as 10 + 80 is
    // well clear of the bottom limit of 97.
    QCOMPARE(stored.x(), 18.5);
    QCOMPARE(stored.y(), 10.0);

    // A drag is stored where the rectangle is released, kept inside the picture.
    crop.cropView()->cropItem()->setPos(QPointF(-30, 4));
    // Pulling the rectangle back inside must not send a second signal.
    QCOMPARE(changed.count(), 1);
    const QRectF dragged = data->rollOver().image().transformation().crop();
    // The 30 pixels beyond the left edge are cut to 0. The 4 pixels down are 4 percent of a view
    // 100 pixels high.
    QCOMPARE(dragged.x(), 0.0);
    QCOMPARE(dragged.y(), 4.0);
}

// An image keeps its picture's proportion inside its border; another kind keeps the proportion
// of its whole frame.
void tst_ImageSheets::keptProportionLeavesTheBorderOut()
{
    WysiwygComponent *item = selectImage(QString(), [](TlvxDataImage &data) {
        data.background().setBorderSize(5);
        data.geometry().setKeepRatio(true);
        // Used as a proportion of 2 to 1, not as a size. The frame is 120 by 90, so a height
        // derived from the frame would come out differently from the one expected below.
        data.geometry().setKeptRatioSize(QSize(200, 100));
    });
    QVERIFY(item);
    auto *geometry = qobject_cast<WysiwygInspectorGeometry *>(
        m_site->view()->inspector()->sheet(QStringLiteral("InspectorGeometry")));
    QVERIFY(geometry);
    // 110 wide is a picture of 100 by 50 inside a border of 5.
    geometry->widthSpin()->setValue(110);
    QCOMPARE(ImageEditorTestSite::data(item)->geometry().size(), QSize(110, 60));
    QCOMPARE(geometry->heightSpin()->value(), 60);

    ZoneTestData zone;
    zone.geometry().setSize(QSize(50, 50));
    zone.geometry().setKeepRatio(true);
    zone.geometry().setKeptRatioSize(QSize(200, 100));
    // The same border as the image's, so the different height expected for the same width comes
    // from the kind of component.
    zone.background().setBorderSize(5);
    const QString id = m_site->scene()->createComponentFromDump(
        zone.className(), zone.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    WysiwygComponent *other = m_site->scene()->componentById(id);
    QVERIFY(other);
    m_site->scene()->selectComponents({other});
    // Selecting the zone must already have put its width of 50 in the box. The box held 110 for
    // the image, and setValue() emits nothing when the value does not change.
    geometry->widthSpin()->setValue(110);
    // The border is not taken off here: 110 halved is 55, against 60 for the image.
    QCOMPARE(other->getData()->geometry().size(), QSize(110, 55));
}

// The moc output is included below because classes with Q_OBJECT are defined in this source file,
// and it has to come after their definitions. Method bodies may still follow it.
VELLORIA_TEST_MAIN(tst_ImageSheets)
#include "tst_ImageSheets.moc"

void tst_ImageSheets::originalSizeOfThePicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("reflexion");
    // The size of the whole component after the click, border included, while the next column is
    // the size whose proportion is kept. With a border of 4 they differ: 300 + 2 * 4 = 308 by 208
    // against 300 by 200.
    QTest::addColumn<QSize>("expected");
    // In the last row both sizes are the reduced ones: 2880 / 4000 = 0.72, and 3000 * 0.72 = 2160.
    QTest::addColumn<QSize>("kept");
    QTest::newRow("picture") << QSize(300, 200) << 0 << false << QSize(300, 200)
                             << QSize(300, 200);
    // The border is drawn around the picture, outside it and outside the proportion kept.
    QTest::newRow("border") << QSize(300, 200) << 4 << false << QSize(308, 208)
                            << QSize(300, 200);
    // A reflection draws no border.
    QTest::newRow("reflexion") << QSize(300, 200) << 4 << true << QSize(300, 200)
                               << QSize(300, 200);
    // A larger picture fits within 2880 pixels, keeping its proportion.
    QTest::newRow("large") << QSize(4000, 3000) << 0 << false << QSize(2880, 2160)
                           << QSize(2880, 2160);
}

// The geometry sheet of a selected image sizes it to its picture file, proportion kept.
void tst_ImageSheets::originalSizeOfThePicture()
{
    QFETCH(QSize, picture);
    QFETCH(int, border);
    QFETCH(bool, reflexion);
    QFETCH(QSize, expected);
    QFETCH(QSize, kept);
    // The file is written before the image is selected, so that the sheet finds the picture when
    // it is bound and can offer the button.
    QVERIFY(m_site->addPicture(QStringLiteral("photo.png"), picture, Qt::darkGreen));
    WysiwygComponent *item
        = selectImage(QStringLiteral("photo.png"), [border, reflexion](TlvxDataImage &data) {
              data.background().setBorderSize(border);
              data.setHasReflexion(reflexion);
          });
    QVERIFY(item);
    auto *geometry = m_site->view()->inspector()->sheet(QStringLiteral("InspectorGeometry"));
    QVERIFY(geometry);
    auto *button = geometry->findChild<QPushButton *>(QStringLiteral("bt_original_redim"));
    QVERIFY(button);
    QVERIFY(!button->isHidden());
    QVERIFY(button->isEnabled());
    QUndoStack *undo = m_site->scene()->undoStack();
    // Counted after the selection, so that only the click is measured.
    const int steps = undo->count();

    button->click();
    const TlvxDataImage *data = ImageEditorTestSite::data(item);
    QCOMPARE(data->geometry().size(), expected);
    QVERIFY(data->geometry().keepRatio());
    // The size, the kept proportion and its switch change together in one step, so a single undo
    // takes back the whole click.
    QCOMPARE(undo->count(), steps + 1);
    // The sheet shows the new size.
    QCOMPARE(geometry->findChild<QSpinBox *>(QStringLiteral("geo_width"))->value(),
             expected.width());
    // The proportion kept from then on is the picture's.
    QCOMPARE(data->geometry().keptRatioSize(), kept);

    // Another kind has no such button.
    ZoneTestData zone;
    zone.geometry().setSize(QSize(50, 50));
    const QString id = m_site->scene()->createComponentFromDump(
        zone.className(), zone.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    WysiwygComponent *other = m_site->scene()->componentById(id);
    QVERIFY(other);
    m_site->scene()->selectComponents({other});
    // The sheet and its button are the same objects as before, bound again by the new selection,
    // so the pointer found earlier is still the one to ask.
    QVERIFY(button->isHidden());
}
