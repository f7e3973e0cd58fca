#include "TestMain.h"
#include "core/util/AsyncImage.h"
#include "editor/InternalImageButton.h"
#include "editor/PickerImageWidget.h"
#include "project/ImageResourceReference.h"
#include "project/WebProject.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

class tst_PickerImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dumpShowsSilently();
    void emptyDumpMeansMixed();
    void choiceEmitsTheNewReference();
    void removalEmitsAnEmptyReference();
    void choiceBeforeAnyValueOnlyShows();
    void laterChoiceWinsOverSlowDecode();
    void keyOutsideTheImagesFolderLoadsNothing();
    void forbiddenRemoveStaysHidden();
    void valueHandedBackWhileEmittingIsLogged();
    void smallImageIsDrawnEnlarged();
    void attachedReferenceIsRewritten();

private:
    static QString dump(const QString &key);
    // True once the picker has no AsyncImage child left, false if that takes longer than the
    // default timeout of qWaitFor. It is true at once when nothing was being loaded.
    static bool waitForLoad(PickerImageWidget &picker);
    InternalImageButton *imageButton(PickerImageWidget &picker) const;
    QToolButton *removeButton(PickerImageWidget &picker) const;

    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
    // Answers for the chooser, taken from the front. When none is left the chooser returns an
    // empty string, which the picker treats as a cancelled choice.
    QStringList m_choices;
    int m_chooserCalls = 0;
};

void tst_PickerImageWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString images = m_dir.filePath(QStringLiteral("resources/images"));
    QVERIFY(QDir().mkpath(images));
    // 24 million pixels against the 256 of small.png, so that this decode is still running when a
    // later choice is made.
    QImage large(6000, 4000, QImage::Format_RGB32);
    large.fill(Qt::darkGreen);
    QVERIFY(large.save(images + QStringLiteral("/large.jpg"), "JPEG", 90));
    QImage small(16, 16, QImage::Format_ARGB32);
    small.fill(Qt::blue);
    QVERIFY(small.save(images + QStringLiteral("/small.png")));
    QImage tiny(10, 10, QImage::Format_ARGB32);
    tiny.fill(Qt::blue);
    QVERIFY(tiny.save(images + QStringLiteral("/tiny.png")));
    QImage outside(16, 16, QImage::Format_ARGB32);
    outside.fill(Qt::red);
    // This file really exists one level above the images folder, so a test that fails to load it
    // shows a refused key and not a missing file.
    QVERIFY(outside.save(m_dir.filePath(QStringLiteral("resources/outside.png"))));
}

void tst_PickerImageWidget::init()
{
    m_project = std::make_unique<WebProject>();
    // QTemporaryDir::path has no slash at its end, so one is added to the project path here.
    m_project->projectContext().setProjectPath(m_dir.path() + QLatin1Char('/'));
    WebProject::setCurrentProject(m_project.get());
    m_choices.clear();
    m_chooserCalls = 0;
    PickerImageWidget::setImageChooser([this](QWidget *, const QString &, const QString &) {
        ++m_chooserCalls;
        return m_choices.isEmpty() ? QString() : m_choices.takeFirst();
    });
}

void tst_PickerImageWidget::cleanup()
{
    // The installed chooser captures this test object, so it is taken out after each test.
    PickerImageWidget::setImageChooser({});
    // The current project is a plain pointer to what m_project owns, so it is cleared before the
    // project is deleted.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
}

// An empty key still gives a readable dump, of a reference to no image. That is not the same as
// empty text, which the picker takes as mixed.
QString tst_PickerImageWidget::dump(const QString &key)
{
    return ImageResourceReference(key).toXmlString(QStringLiteral("dump"), true);
}

bool tst_PickerImageWidget::waitForLoad(PickerImageWidget &picker)
{
    // Loaded, and every worker gone once it delivered.
    return QTest::qWaitFor([&] {
        // An object given to deleteLater stays a child until its DeferredDelete event is handled,
        // which plain processEvents does not do. Sending these events first keeps a finished
        // worker from counting as a running one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return picker.findChildren<AsyncImage *>().isEmpty();
    });
}

InternalImageButton *tst_PickerImageWidget::imageButton(PickerImageWidget &picker) const
{
    return picker.findChild<InternalImageButton *>();
}

// The image button is a QToolButton too, so findChildren returns both kinds, and the first that is
// not an InternalImageButton is taken. Gives null if there is none.
QToolButton *tst_PickerImageWidget::removeButton(PickerImageWidget &picker) const
{
    const QList<QToolButton *> buttons = picker.findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (!qobject_cast<InternalImageButton *>(button))
            return button;
    }
    return nullptr;
}

void tst_PickerImageWidget::dumpShowsSilently()
{
    PickerImageWidget picker;
    QSignalSpy loaded(&picker, &PickerImageWidget::image_loaded);
    QSignalSpy xml(&picker, &PickerImageWidget::valueXmlChanged);
    QSignalSpy values(&picker, &PickerImageWidget::valueChanged);
    picker.setXmlValue(dump(QStringLiteral("small.png")));
    // wait needs an emission after this point, so it also shows that the image is loaded
    // asynchronously and not inside setXmlValue.
    QVERIFY(loaded.wait());
    QVERIFY(waitForLoad(picker));
    QCOMPARE(picker.kind(), 1);
    QVERIFY(picker.hasImage());
    QCOMPARE(picker.imagePixmap().size(), QSize(16, 16));
    QVERIFY(picker.isRemoveShown());
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(xml.size(), 0);
    QCOMPARE(values.size(), 0);

    // Not a dump: an empty image reference, nothing shown.
    picker.setXmlValue(QStringLiteral("<garbage"));
    QCOMPARE(picker.kind(), 1);
    QVERIFY(!picker.hasImage());
    QVERIFY(!picker.isRemoveShown());
}

void tst_PickerImageWidget::emptyDumpMeansMixed()
{
    PickerImageWidget picker;
    picker.setXmlValue(dump(QStringLiteral("small.png")));
    QVERIFY(waitForLoad(picker));
    QSignalSpy xml(&picker, &PickerImageWidget::valueXmlChanged);
    picker.setXmlValue(QString());
    QVERIFY(!picker.isEnabled());
    QVERIFY(picker.isMixed());
    QVERIFY(!picker.isRemoveShown());
    // An answer is ready, so the zero chooser calls below mean that the picker never asked, and
    // not that the user cancelled.
    m_choices = {QStringLiteral("tiny.png")};
    picker.onSelectImage();
    picker.onRemoveImage();
    QCOMPARE(m_chooserCalls, 0);
    QCOMPARE(xml.size(), 0);

    // A dump with an empty key is a value like any other, so it ends the mixed state.
    picker.setXmlValue(dump(QString()));
    QVERIFY(picker.isEnabled());
    QVERIFY(!picker.isMixed());
}

void tst_PickerImageWidget::choiceEmitsTheNewReference()
{
    PickerImageWidget picker;
    picker.setXmlValue(dump(QStringLiteral("small.png")));
    QVERIFY(waitForLoad(picker));
    // One list collects the names from four signals, which gives their order across signals;
    // separate spies would only count them. "loaded" is connected to show that a choice is
    // announced by new_image_has_been_loaded instead.
    QStringList order;
    QString lastDump;
    connect(&picker, &PickerImageWidget::valueXmlChanged, this, [&](const QString &text) {
        order << QStringLiteral("xml");
        lastDump = text;
    });
    connect(&picker, &PickerImageWidget::valueChanged, this,
            [&] { order << QStringLiteral("value"); });
    connect(&picker, &PickerImageWidget::new_image_has_been_loaded, this,
            [&] { order << QStringLiteral("new"); });
    connect(&picker, &PickerImageWidget::image_loaded, this,
            [&] { order << QStringLiteral("loaded"); });

    m_choices = {QStringLiteral("tiny.png")};
    picker.onSelectImage();
    QCOMPARE(m_chooserCalls, 1);
    QVERIFY(waitForLoad(picker));
    QCOMPARE(order,
             (QStringList{QStringLiteral("xml"), QStringLiteral("value"), QStringLiteral("new")}));
    ImageResourceReference chosen;
    QVERIFY(chosen.fromXmlString(lastDump, QStringLiteral("dump")));
    QCOMPARE(chosen.ref(), QStringLiteral("tiny.png"));
    // A choice marks the reference as modified and leaves its publication mark empty.
    QVERIFY(!chosen.syncModification().isEmpty());
    QVERIFY(chosen.syncPublication().isEmpty());
    QCOMPARE(picker.imagePixmap().size(), QSize(10, 10));

    // A cancelled chooser changes nothing.
    order.clear();
    // The queue was emptied by the first choice, so this call gets an empty string.
    picker.onSelectImage();
    // Nothing is being read that could announce a choice later (the last reader is gone).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(picker.findChildren<AsyncImage *>().isEmpty());
    QVERIFY(order.isEmpty());
}

void tst_PickerImageWidget::removalEmitsAnEmptyReference()
{
    PickerImageWidget picker;
    picker.setXmlValue(dump(QStringLiteral("small.png")));
    QVERIFY(waitForLoad(picker));
    QSignalSpy xml(&picker, &PickerImageWidget::valueXmlChanged);
    QSignalSpy fresh(&picker, &PickerImageWidget::new_image_has_been_loaded);
    removeButton(picker)->click();
    // Removal has no file to read, so the dump is already out when click returns.
    QCOMPARE(xml.size(), 1);
    QCOMPARE(fresh.size(), 1);
    ImageResourceReference removed;
    QVERIFY(removed.fromXmlString(xml.at(0).at(0).toString(), QStringLiteral("dump")));
    QVERIFY(removed.ref().isEmpty());
    QVERIFY(!picker.isRemoveShown());
    QVERIFY(!picker.hasImage());
}

void tst_PickerImageWidget::choiceBeforeAnyValueOnlyShows()
{
    PickerImageWidget picker;
    // -1 stands until a value is set or attached. Without one there is no reference to rewrite, so
    // a choice shows its image and emits nothing.
    QCOMPARE(picker.kind(), -1);
    QSignalSpy xml(&picker, &PickerImageWidget::valueXmlChanged);
    QSignalSpy values(&picker, &PickerImageWidget::valueChanged);
    m_choices = {QStringLiteral("small.png")};
    picker.onSelectImage();
    QVERIFY(waitForLoad(picker));
    QVERIFY(picker.hasImage());
    QCOMPARE(xml.size(), 0);
    QCOMPARE(values.size(), 0);
}

void tst_PickerImageWidget::laterChoiceWinsOverSlowDecode()
{
    PickerImageWidget picker;
    picker.resize(200, 150);
    picker.setXmlValue(dump(QString()));
    QSignalSpy xml(&picker, &PickerImageWidget::valueXmlChanged);
    m_choices = {QStringLiteral("large.jpg"), QStringLiteral("small.png")};
    picker.onSelectImage();
    // No event is processed between the two calls, so the first result cannot be delivered before
    // the second choice replaces it.
    picker.onSelectImage();
    QVERIFY(waitForLoad(picker));
    // Whatever the order the decodes end in, the later choice is what stays.
    QTRY_VERIFY_WITH_TIMEOUT(picker.findChildren<AsyncImage *>().isEmpty(), 20000);
    QCOMPARE(picker.imagePixmap().size(), QSize(16, 16));
    // The earlier choice's result was dropped, never announced.
    QCOMPARE(xml.size(), 1);
    ImageResourceReference last;
    QVERIFY(last.fromXmlString(xml.last().at(0).toString(), QStringLiteral("dump")));
    QCOMPARE(last.ref(), QStringLiteral("small.png"));
}

void tst_PickerImageWidget::keyOutsideTheImagesFolderLoadsNothing()
{
    PickerImageWidget picker;
    QSignalSpy loaded(&picker, &PickerImageWidget::image_loaded);
    picker.setXmlValue(dump(QStringLiteral("small.png")));
    QVERIFY(waitForLoad(picker));
    QVERIFY(picker.hasImage());
    picker.setXmlValue(dump(QStringLiteral("../outside.png")));
    // The second image_loaded has already come without any waiting: the refused key is answered
    // inside setXmlValue, with no reader started and the old image cleared.
    QCOMPARE(loaded.size(), 2);
    QVERIFY(picker.findChildren<AsyncImage *>().isEmpty());
    QVERIFY(!picker.hasImage());
}

void tst_PickerImageWidget::forbiddenRemoveStaysHidden()
{
    PickerImageWidget picker;
    picker.forbidRemove();
    picker.setXmlValue(dump(QStringLiteral("small.png")));
    QVERIFY(!picker.isRemoveShown());
    picker.setImage(QStringLiteral("tiny.png"), false);
    QVERIFY(!picker.isRemoveShown());
    QVERIFY(waitForLoad(picker));
}

void tst_PickerImageWidget::valueHandedBackWhileEmittingIsLogged()
{
    PickerImageWidget picker;
    picker.setXmlValue(dump(QString()));
    // This feeds each emitted dump straight back into the picker, which without a guard could set
    // and emit in a circle.
    connect(&picker, &PickerImageWidget::valueXmlChanged, &picker, &PickerImageWidget::setXmlValue);
    // Has to be set up before the call that logs. The test also fails if the expected warning
    // never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("setXmlValue while emitting")));
    // An empty key needs no decoding, so the emission happens within this call.
    picker.setImage(QString(), false);
    QVERIFY(picker.isEnabled());
}

void tst_PickerImageWidget::smallImageIsDrawnEnlarged()
{
    PickerImageWidget picker;
    picker.resize(102, 62);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    picker.setXmlValue(dump(QStringLiteral("tiny.png")));
    QVERIFY(waitForLoad(picker));
    InternalImageButton *button = imageButton(picker);
    QCOMPARE(button->size(), QSize(100, 60));
    const QImage shot = button->grab().toImage();
    QRect blue;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The limits leave some room, so that slightly blended blue still counts.
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                blue |= QRect(x, y, 1, 1);
        }
    }
    // The 10 x 10 image grows to 52 x 52: the button's height 60 less 4 above and below. It is
    // centred across the width, (100 - 52) / 2 = 24. The numbers are device pixels and hold for a
    // scale factor of 1.
    QCOMPARE(blue, QRect(24, 4, 52, 52));
}

void tst_PickerImageWidget::attachedReferenceIsRewritten()
{
    // Declared before the picker so that it outlives it, since the picker writes into this object.
    ImageResourceReference ref(QStringLiteral("small.png"));
    PickerImageWidget picker;
    QSignalSpy values(&picker, &PickerImageWidget::valueChanged);
    picker.attachValue(&ref, nullptr, nullptr);
    QVERIFY(waitForLoad(picker));
    QCOMPARE(values.size(), 0);
    picker.setImage(QStringLiteral("tiny.png"), false);
    // The reference is rewritten at once, before the new image is decoded.
    QCOMPARE(ref.ref(), QStringLiteral("tiny.png"));
    QVERIFY(waitForLoad(picker));
    QCOMPARE(values.size(), 1);
}

VELLORIA_TEST_MAIN(tst_PickerImageWidget)
#include "tst_PickerImageWidget.moc"
