#include "TestMain.h"
#include "app/ProgramClasses.h"
#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingRegistration.h"
#include "editor/ComponentIconResources.h"
#include "editor/InspectorSheetRegistry.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentButton.h"
#include "editor/WysiwygComponentGrip.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygModuleGeneric.h"
#include "project/FileResourceReference.h"
#include "project/ImageResourceReference.h"
#include "project/ImageResourceReferenceV2.h"
#include "project/ModuleRegistry.h"

#include <QPixmap>
#include <QTest>
#include <QWidget>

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
    void smallAnswers();
};

void tst_ComponentIdentities::initTestCase()
{
    // The registrations the program makes before its window opens.
    registerProgramClasses();
}

void tst_ComponentIdentities::registeredNames_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = XmlMappingRegistration::registeredNames();
    QVERIFY(names.contains(QStringLiteral("TlvxDataImage")));
    QVERIFY(names.contains(QStringLiteral("TlvxLanguageDataImage")));
    QVERIFY(names.contains(QStringLiteral("TlvxDataColorZone")));
    QVERIFY(names.contains(QStringLiteral("TlvxDataAnchor")));
    // Pages of the older format can be read.
    QVERIFY(names.contains(QStringLiteral("WebCompImageData")));
    QVERIFY(names.contains(QStringLiteral("LanguageDependantDataImage")));
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_ComponentIdentities::registeredNames()
{
    QFETCH(QString, name);
    const std::unique_ptr<XmlMapping> object(XmlMapping::createInstance(name));
    QVERIFY(object);
    QCOMPARE(object->className(), name);
}

void tst_ComponentIdentities::modulesOfRegisteredComponents()
{
    // Every registered module belongs to a registered data class, and its sheets exist.
    const QStringList names = ModuleRegistry::names();
    QVERIFY(names.contains(QStringLiteral("TlvxDataImage")));
    QVERIFY(names.contains(QStringLiteral("TlvxDataColorZone")));
    QVERIFY(names.contains(QStringLiteral("TlvxDataAnchor")));
    const QStringList shared
        = {QStringLiteral("InspectorBackground"), QStringLiteral("InspectorHyperlink"),
           QStringLiteral("InspectorDialogCustomization"), QStringLiteral("InspectorGeometry")};
    for (const QString &name : names) {
        QVERIFY2(XmlMappingRegistration::creator(name), qPrintable(name));
        const std::unique_ptr<WysiwygModuleGeneric> module(ModuleRegistry::create(name));
        QVERIFY(module);
        QVERIFY(!module->inspectorTitle().isEmpty());
        const QStringList sheets = module->inspectorSheetNames();
        for (const QString &sheet : sheets) {
            QVERIFY2(shared.contains(sheet) || InspectorSheetRegistry::names().contains(sheet),
                     qPrintable(name + QLatin1String(": ") + sheet));
        }
    }
}

// The inspector's tab of each family sheet shows a picture of the editor's folder: a missing
// file leaves a blank tab.
void tst_ComponentIdentities::everySheetHasItsTabIcon()
{
    QWidget parent;
    const QList<WysiwygInspectorSheet *> sheets = InspectorSheetRegistry::createAll(&parent);
    QVERIFY(!sheets.isEmpty());
    for (const WysiwygInspectorSheet *sheet : sheets) {
        const QString file
            = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/")
              + sheet->iconName();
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
    ComponentIconResources::ensureLoaded();
    QStringList names = ModuleRegistry::names();
    names << QStringLiteral("TlvxDataBlog") << QStringLiteral("TlvxDataCounter");
    for (const QString &name : std::as_const(names)) {
        const QString file = QStringLiteral(":/icones_components/") + name + QStringLiteral(".png");
        QVERIFY2(!QPixmap(file).isNull(), qPrintable(file));
    }
}

void tst_ComponentIdentities::smallAnswers()
{
    QCOMPARE(int(WysiwygComponent::Type), 65537);
    QCOMPARE(int(WysiwygComponentGrip::Type), 65538);
    QCOMPARE(int(WysiwygComponentButton::Type), 65539);
    QVERIFY(!ImageResourceReference().isMultilang());
    QVERIFY(!ImageResourceReferenceV2().isMultilang());
    QVERIFY(FileResourceReference().isMultilang());
}

VELLORIA_TEST_MAIN(tst_ComponentIdentities)
#include "tst_ComponentIdentities.moc"
