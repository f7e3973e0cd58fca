/*
 * Drives the map component through its inspector sheet and checks what a lookup leaves behind: the
 * stored place, the undo stack, the sheet's message and the wait cursor. One page, one geocoding
 * stub and one script server are set up in initTestCase and shared by the test functions, so maps
 * and undo steps pile up and the tests compare against counts taken beforehand. The stub runs on
 * the test's own event loop, so a request is answered while a test waits in lookupsEnded() or on a
 * signal spy. The wait cursor is the sign that a lookup is still running.
 */
#include "GeocodingStub.h"
#include "LoopbackPeer.h"
#include "MediaEditorPage.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "components/media/TlvxDataGoogleMap.h"
#include "components/media/editor/InspectorGoogleMap_general.h"
#include "components/media/editor/TlvxModuleGoogleMap.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/MapServiceAddresses.h"
#include "project/WebProject.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

TlvxDataGoogleMap *mapOf(WysiwygComponent *item)
{
    // Gives null when the component holds data of another type; item itself must not be null.
    return dynamic_cast<TlvxDataGoogleMap *>(item->getData());
}

// The address, latitude and longitude of a map, for comparing whole places.
QString place(const TlvxDataGoogleMap *map)
{
    // 17 significant digits tell any two different doubles apart, so equal texts mean equal
    // coordinates.
    return QStringLiteral("%1 / %2 / %3")
        .arg(map->adress)
        .arg(map->latitude, 0, 'g', 17)
        .arg(map->longitude, 0, 'g', 17);
}

// Builds the expected text for a place found by a lookup. The coordinates are narrowed to float
// and widened again, because the stored ones carry float precision: 51.5 survives this exactly,
// while 48.858093 shifts slightly and would not match at 17 digits without it.
QString place(const QString &address, double latitude, double longitude)
{
    return QStringLiteral("%1 / %2 / %3")
        .arg(address)
        .arg(double(float(latitude)), 0, 'g', 17)
        .arg(double(float(longitude)), 0, 'g', 17);
}

} // namespace

// The map on the page canvas and its address lookup against a geocoding stub on loopback.
class tst_GoogleMapEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration, with init() before each test function
    // and each data row. A slot ending in _data supplies the rows for its namesake.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void newMap();
    void lookupStoresFirstPlaceAsOneStep();
    void answersThatChangeNothing_data();
    void answersThatChangeNothing();
    void unreachableServiceSaysSo();
    void answerGoesToTheMapItWasAskedFor();
    void newerLookupWins();
    void silentServiceTimesOut();
    void sheetGoneRestoresCursor();
    void typingChangesNothing();
    void parseGeocodingReply_data();
    void parseGeocodingReply();
    void previewShowsTheMap();

private:
    WysiwygTlvxScene *scene() const { return m_page->scene(); }
    InspectorGoogleMap_general *sheet() const
    {
        // Looked up afresh on each call, since the inspector decides which sheets it has. The
        // result is null if there is no sheet of that name and type.
        return qobject_cast<InspectorGoogleMap_general *>(
            m_page->inspector()->sheet(QStringLiteral("InspectorGoogleMap_general")));
    }
    WysiwygComponent *addMap(const QPoint &pos);
    void select(WysiwygComponent *item) { scene()->selectComponents({item}); }
    // Types the address into the sheet and presses Apply.
    void lookUp(const QString &address);
    // Waits until every lookup has answered (the wait cursor is gone).
    static bool lookupsEnded();

    std::unique_ptr<MediaEditorPage> m_page;
    GeocodingStub m_stub;
    // Serves the fake provider script: no test reaches the real service.
    QTemporaryDir m_served;
    LoopbackPeer m_server;
};

void tst_GoogleMapEditor::initTestCase()
{
    m_page = std::make_unique<MediaEditorPage>();
    QVERIFY(QDir().mkpath(m_served.filePath(QStringLiteral("maps/api"))));
    // The script is stored as a file named "js" without an extension, so that its path under the
    // served folder is the path of the script's URL. QFile::copy does not create folders, hence
    // the mkpath before it.
    QVERIFY(QFile::copy(TestEnvironment::fixture(QStringLiteral("maps/fake_maps_api.js")),
                        m_served.filePath(QStringLiteral("maps/api/js"))));
    QVERIFY(m_server.startHttpServer(m_served.path()));
    // The port is known once the server has started, and the address is set before the page opens
    // so that previews are built with the loopback host.
    MapServiceAddresses::setApiHost(QStringLiteral("127.0.0.1:%1").arg(m_server.port()),
                                    QStringLiteral("http:"));
    m_page = std::make_unique<MediaEditorPage>();
    QVERIFY(m_page->open());
    QVERIFY(m_stub.listen());
    MapServiceAddresses::setGeocodingBase(m_stub.base());
    // Two results, so that a test can tell that the first one is taken. This reply serves each
    // address that has no answer of its own, such as "Smith+%26+Sons".
    m_stub.setDefaultAnswer(
        {200, GeocodingStub::okReply({{"Smith & Sons, 1 Main Street", 48.858093, 2.294694},
                                      {"Elsewhere", 10.5, 20.5}})});
    GeocodingStub::Answer delayed;
    delayed.body = GeocodingStub::okReply({{"Late Place", 51.5, -0.12}});
    // Long enough for a test to change the selection or start another lookup while this one is
    // still open.
    delayed.delayMs = 1500;
    m_stub.setAnswer("late", delayed);
    GeocodingStub::Answer silent;
    silent.silent = true;
    m_stub.setAnswer("silent", silent);
}

void tst_GoogleMapEditor::cleanupTestCase()
{
    // The page is the first member declared and would otherwise be destroyed last, after the stub
    // and the script server it talks to.
    m_page.reset();
}

void tst_GoogleMapEditor::init()
{
    scene()->clearSelection();
    // A cursor left over from an earlier test would make lookupsEnded() wait for a lookup that is
    // not this test's own.
    QVERIFY(!QApplication::overrideCursor());
}

WysiwygComponent *tst_GoogleMapEditor::addMap(const QPoint &pos)
{
    // The map is made from the XML dump of a default data object with its position changed, so it
    // starts at the default address. It is also selected, which brings it into the inspector for
    // sheet() and lookUp(). Returns null if the scene has no component with the new id.
    TlvxDataGoogleMap data;
    data.geometry().setPos(pos);
    const QString id = scene()->createComponentFromDump(
        data.className(), data.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    WysiwygComponent *item = scene()->componentById(id);
    if (item)
        select(item);
    return item;
}

void tst_GoogleMapEditor::lookUp(const QString &address)
{
    sheet()->addressEdit()->setPlainText(address);
    // click() runs the button's handler before it returns, but the answer needs the event loop.
    // Callers therefore have to wait with lookupsEnded() before they look at the result.
    sheet()->searchButton()->click();
}

bool tst_GoogleMapEditor::lookupsEnded()
{
    // Returns true at once when no cursor is set, so a test that must prove that a lookup started
    // checks the cursor first. False means that a lookup was still open after 30 seconds.
    return QTest::qWaitFor([] { return !QApplication::overrideCursor(); }, 30000);
}

void tst_GoogleMapEditor::newMap()
{
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataGoogleMap"), {});
    QVERIFY(item);
    QVERIFY(qobject_cast<TlvxModuleGoogleMap *>(item->module()));
    const TlvxDataGoogleMap *data = mapOf(item);
    QCOMPARE(data->geometry().size(), QSize(500, 400));
    QCOMPARE(data->adress, QStringLiteral("Eiffel Tower, 75007 Paris, France"));
    QCOMPARE(data->latitude, 48.8583);
    QCOMPARE(data->longitude, 2.29425);
    // The extra parentheses keep the commas of the braced list from being read as further macro
    // arguments.
    QCOMPARE(
        item->module()->inspectorSheetNames(),
        (QStringList{"InspectorGoogleMap_general", "InspectorBackground", "InspectorGeometry"}));
    QCOMPARE(item->module()->inspectorTitle(), QStringLiteral("GoogleMap properties"));
    // The editor's preview loads jQuery from the program's files and the provider's script.
    const QString head = qobject_cast<TlvxModuleGoogleMap *>(item->module())->previewHeadHtml();
    QVERIFY2(head.contains(QStringLiteral("jquery.js")), qPrintable(head));
    // The provider's script tag has to be the very end of the head, which places the jQuery
    // reference found above in front of it.
    QVERIFY2(head.endsWith(QStringLiteral("<script type=\"text/javascript\" src=\"")
                           + MapServiceAddresses::editorApiScriptUrl(m_page->project())
                           + QStringLiteral("\"></script>\n")),
             qPrintable(head));
    QCOMPARE(sheet()->addressEdit()->toPlainText(),
             QStringLiteral("Eiffel Tower, 75007 Paris, France"));
    QCOMPARE(sheet()->searchButton()->text(), QStringLiteral("Apply"));
}

void tst_GoogleMapEditor::lookupStoresFirstPlaceAsOneStep()
{
    WysiwygComponent *item = addMap(QPoint(10, 10));
    const QString before = place(mapOf(item));
    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();
    // The blanks and the ampersand are deliberate input. Outer white space is dropped, inner runs
    // become one blank and "&" is escaped, giving "Smith+%26+Sons"; a bare "&" would end the
    // address parameter early.
    lookUp(QStringLiteral("  Smith &   Sons\n"));
    QVERIFY(QApplication::overrideCursor());
    QVERIFY(lookupsEnded());
    QCOMPARE(m_stub.addresses().last(), QByteArray("Smith+%26+Sons"));
    // Address, latitude and longitude count as a single step, so the one undo below has to bring
    // back the whole earlier place.
    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(place(mapOf(item)),
             place(QStringLiteral("Smith & Sons, 1 Main Street"), 48.858093, 2.294694));
    QCOMPARE(sheet()->addressEdit()->toPlainText(), QStringLiteral("Smith & Sons, 1 Main Street"));
    undo->undo();
    QCOMPARE(place(mapOf(item)), before);
}

void tst_GoogleMapEditor::answersThatChangeNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // The exact text of the expected log warning, double blank and quotes included. An empty text
    // means that no warning is announced to Qt Test for the row.
    QTest::addColumn<QString>("warning");
    // What the sheet then tells the user.
    QTest::addColumn<QString>("told");
    const QString notFound = QStringLiteral("No place was found for this address.");
    QTest::newRow("no results") << QByteArray(R"({"status":"ZERO_RESULTS","results":[]})") << 200
                                << "google maps error:  \"ZERO_RESULTS\"" << notFound;
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << 200
                              << "google maps error:  \"error retrieving informations !\""
                              << QStringLiteral("The map service's answer could not be read.");
    QTest::newRow("refused") << QByteArray(R"({"status":"OVER_QUERY_LIMIT"})") << 200
                             << "google maps error:  \"OVER_QUERY_LIMIT\""
                             << QStringLiteral(
                                    "The map service refused the lookup (OVER_QUERY_LIMIT).");
    // An HTTP error is reported as an unreachable service, whatever the body holds: "{}" is valid
    // JSON, yet the row does not expect the message about an unreadable answer.
    QTest::newRow("server failure") << QByteArray("{}") << 500 << QString()
                                    << QStringLiteral("The map service could not be reached: check "
                                                      "the Internet connection and try again.");
    QTest::newRow("OK without results")
        << QByteArray(R"({"status":"OK","results":[]})") << 200 << QString() << notFound;
    QTest::newRow("first result without location")
        << QByteArray(R"({"status":"OK","results":[{"formatted_address":"Nowhere"}]})") << 200
        << "google maps error:  \"no location in the answer\"" << notFound;
    // Latitudes end at 90 degrees, so 91.5 is treated like a missing location although it is a
    // proper number.
    QTest::newRow("latitude out of range")
        << QByteArray(R"({"status":"OK","results":[{"formatted_address":"Far",)"
                      R"("geometry":{"location":{"lat":91.5,"lng":3}}}]})")
        << 200 << "google maps error:  \"no location in the answer\"" << notFound;
    // The coordinates are JSON strings here. They must not be converted to 1 and 2, but count as
    // no location.
    QTest::newRow("coordinates as texts")
        << QByteArray(R"({"status":"OK","results":[{"formatted_address":"Texts",)"
                      R"("geometry":{"location":{"lat":"1","lng":"2"}}}]})")
        << 200 << "google maps error:  \"no location in the answer\"" << notFound;
}

void tst_GoogleMapEditor::answersThatChangeNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, warning);
    QFETCH(QString, told);
    // Gives each row its own address, and so its own answer in the stub. Blanks become underscores
    // so that the text arrives unchanged: "not JSON" is asked for as "casenot_JSON".
    const QByteArray address = "case" + QByteArray(QTest::currentDataTag()).replace(' ', '_');
    m_stub.setAnswer(address, {status, body});
    WysiwygComponent *item = addMap(QPoint(20, 20));
    const QString before = place(mapOf(item));
    const int steps = scene()->undoStack()->count();
    // Has to be announced before the lookup. Qt Test fails the row if the warning then does not
    // appear.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    lookUp(QString::fromLatin1(address));
    QVERIFY(lookupsEnded());
    QCOMPARE(m_stub.addresses().last(), address);
    QCOMPARE(place(mapOf(item)), before);
    QCOMPARE(scene()->undoStack()->count(), steps);
    // isVisibleTo() asks whether the label would show if the sheet did, so the check holds even
    // when the editor window is not on screen.
    QVERIFY(sheet()->messageLabel()->isVisibleTo(sheet()));
    QCOMPARE(sheet()->messageLabel()->text(), told);

    // A lookup that finds the place clears the message.
    lookUp(QStringLiteral("Smith & Sons"));
    QVERIFY(lookupsEnded());
    QVERIFY(!sheet()->messageLabel()->isVisibleTo(sheet()));
}

// Without a connection, Apply says that the service could not be reached.
void tst_GoogleMapEditor::unreachableServiceSaysSo()
{
    WysiwygComponent *item = addMap(QPoint(60, 60));
    const QString before = place(mapOf(item));
    // Listening and closing again yields a port number that was free a moment ago, so a connection
    // to it is refused instead of left hanging.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    MapServiceAddresses::setGeocodingBase(QStringLiteral("http://127.0.0.1:%1").arg(port));
    lookUp(QStringLiteral("Smith & Sons"));
    const bool ended = lookupsEnded();
    // Restored before the first check, because a failing QVERIFY leaves the function at once and
    // later tests would keep asking the closed port.
    MapServiceAddresses::setGeocodingBase(m_stub.base());
    QVERIFY(ended);
    QCOMPARE(place(mapOf(item)), before);
    QVERIFY(sheet()->messageLabel()->isVisibleTo(sheet()));
    QVERIFY(sheet()->messageLabel()->text().contains(QLatin1String("could not be reached")));
}

void tst_GoogleMapEditor::answerGoesToTheMapItWasAskedFor()
{
    WysiwygComponent *first = addMap(QPoint(30, 30));
    WysiwygComponent *second = addMap(QPoint(600, 30));
    // addMap() selected the second map, so the first has to be selected again before the lookup.
    select(first);
    QSignalSpy asked(&m_stub, &GeocodingStub::requestReceived);
    lookUp(QStringLiteral("late"));
    // The selection changes once the request has reached the stub. Its answer is then due 1500 ms
    // later, when the other map is already in the sheet.
    QVERIFY(asked.wait(5000));
    select(second);
    const QString secondBefore = place(mapOf(second));
    QVERIFY(lookupsEnded());
    QCOMPARE(place(mapOf(first)), place(QStringLiteral("Late Place"), 51.5, -0.12));
    QCOMPARE(place(mapOf(second)), secondBefore);
    // The sheet still shows the map selected meanwhile.
    QCOMPARE(sheet()->addressEdit()->toPlainText(), mapOf(second)->adress);
    QVERIFY(scene()->selectedItems().contains(second));
    // The lookup's change is the latest undo step, although its map was not the selected one when
    // the answer came in.
    scene()->undoStack()->undo();
    QCOMPARE(mapOf(first)->adress, QStringLiteral("Eiffel Tower, 75007 Paris, France"));
}

void tst_GoogleMapEditor::newerLookupWins()
{
    WysiwygComponent *item = addMap(QPoint(40, 40));
    QSignalSpy asked(&m_stub, &GeocodingStub::requestReceived);
    // The older lookup's answer is held back for 1500 ms and the newer one's is not, so the
    // answers fall due in the opposite order to the questions. The map must end up with the place
    // asked for last.
    lookUp(QStringLiteral("late"));
    QVERIFY(asked.wait(5000));
    lookUp(QStringLiteral("Smith & Sons"));
    QVERIFY(lookupsEnded());
    QCOMPARE(mapOf(item)->adress, QStringLiteral("Smith & Sons, 1 Main Street"));
}

void tst_GoogleMapEditor::silentServiceTimesOut()
{
    WysiwygComponent *item = addMap(QPoint(50, 50));
    const QString before = place(mapOf(item));
    // The stub never replies to "silent", so the cursor can go away only when the sheet gives up
    // by itself. Half a second is far below the 30 seconds that lookupsEnded() allows.
    sheet()->setLookupTimeout(500);
    lookUp(QStringLiteral("silent"));
    QVERIFY(QApplication::overrideCursor());
    QVERIFY(lookupsEnded());
    QCOMPARE(place(mapOf(item)), before);
    // Raised again so that later lookups are not cut off after 500 ms; the "late" answer alone
    // takes 1500 ms.
    sheet()->setLookupTimeout(30000);
}

void tst_GoogleMapEditor::sheetGoneRestoresCursor()
{
    // A sheet of its own, outside the inspector, so that the test can destroy it in the middle of
    // a lookup. The variable hides the sheet() accessor within this function.
    auto sheet = std::make_unique<InspectorGoogleMap_general>();
    QSignalSpy asked(&m_stub, &GeocodingStub::requestReceived);
    sheet->addressEdit()->setPlainText(QStringLiteral("silent"));
    sheet->onSearchAdress();
    // Override cursors are stacked, so a second search while the first is open could leave one
    // behind. After the sheet is destroyed none may remain, however many were set.
    sheet->onSearchAdress();
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTRY_COMPARE(asked.count(), 2);
    sheet.reset();
    QVERIFY(!QApplication::overrideCursor());
}

void tst_GoogleMapEditor::typingChangesNothing()
{
    WysiwygComponent *item = addMap(QPoint(60, 60));
    const QString before = place(mapOf(item));
    const int steps = scene()->undoStack()->count();
    sheet()->addressEdit()->setPlainText(QStringLiteral("Somewhere else"));
    QCOMPARE(place(mapOf(item)), before);
    QCOMPARE(scene()->undoStack()->count(), steps);
    // Clearing first makes the next line a real change of selection, which has to fill the sheet
    // from the stored data and discard the typed text.
    scene()->clearSelection();
    select(item);
    QCOMPARE(sheet()->addressEdit()->toPlainText(), mapOf(item)->adress);
}

void tst_GoogleMapEditor::parseGeocodingReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    // The number of entries expected in the result map. -1 stands for a map left as it was, which
    // is the case for text that is not JSON; "[1,2]" is valid JSON without an object and gives an
    // empty map.
    QTest::addColumn<int>("keys");
    QTest::newRow("OK") << QByteArray(R"({"status":"OK","results":[]})") << true << QString() << 2;
    QTest::newRow("status") << QByteArray(R"({"status":"REQUEST_DENIED"})") << false
                            << "REQUEST_DENIED" << 1;
    QTest::newRow("no status") << QByteArray(R"({"results":[]})") << false << QString() << 1;
    QTest::newRow("array") << QByteArray("[1,2]") << false << QString() << 0;
    QTest::newRow("not JSON") << QByteArray("{oops") << false << "error retrieving informations !"
                              << -1;
}

void tst_GoogleMapEditor::parseGeocodingReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(int, keys);
    // Filled beforehand to show whether the parser replaces the map. A reply that cannot be parsed
    // leaves this one entry, while the "OK" row ends with two, status and results.
    QVariantMap result{{QStringLiteral("untouched"), 1}};
    QString text;
    QCOMPARE(InspectorGoogleMap_general::parseGeocodingReply(reply, &result, &text), ok);
    QCOMPARE(text, error);
    QCOMPARE(int(result.size()), keys < 0 ? 1 : keys);
}

void tst_GoogleMapEditor::previewShowsTheMap()
{
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataGoogleMap"), {});
    auto *module = qobject_cast<TlvxModuleGoogleMap *>(item->module());
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    // The page loads asynchronously, so painting before this signal could catch the module without
    // its map.
    QVERIFY(loaded.wait(30000));
    // The fake map paints its element green.
    const QColor shown = MediaEditorPage::paintModule(item).pixelColor(250, 200);
    QCOMPARE(shown, QColor(0, 200, 0));
}

// The class with Q_OBJECT is defined in this source file, not in a header, so its moc output is
// included below.
VELLORIA_TEST_MAIN(tst_GoogleMapEditor)
#include "tst_GoogleMapEditor.moc"
