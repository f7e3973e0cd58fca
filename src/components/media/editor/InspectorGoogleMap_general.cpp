/*
 * Looks up a typed address with the geocoding service and stores the place found in a map
 * component. A click on the button starts a download and files a Lookup record under it; the slot
 * for the answer takes that record back, parses the JSON and ends either in a message on the sheet
 * or in a stored place. Serial numbers kept by map unid decide whether an answer is still the
 * newest one. A wait cursor is pushed for each started lookup and must be popped exactly once, by
 * the answer or by the destructor.
 */
#include "components/media/editor/InspectorGoogleMap_general.h"

#include "components/media/TlvxDataGoogleMap.h"
#include "components/media/editor/TlvxModuleGoogleMap.h"
#include "core/util/AsyncUrlDownload.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygScene.h"
#include "project/MapServiceAddresses.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// A coordinate of the answer: a JSON number within the range of its kind.
bool geocodedCoordinate(const QVariant &value, double limit, double *coordinate)
{
    // The type is tested first because QVariant would also convert a string such as "48.8", and
    // would turn a missing value into 0, which is a valid coordinate.
    const int type = value.typeId();
    if (type != QMetaType::Double && type != QMetaType::Int && type != QMetaType::LongLong
        && type != QMetaType::UInt && type != QMetaType::ULongLong)
        return false;
    // Stored with the single precision the coordinates have always had.
    *coordinate = double(value.toFloat());
    // The limits are inclusive and are tested after the narrowing to float: 90.000001 becomes 90
    // and passes, 90.1 is refused. The output is written even when the result is false, so callers
    // must look at the result first.
    return *coordinate >= -limit && *coordinate <= limit;
}

QString lookupText(const char *text)
{
    return QCoreApplication::translate("InspectorGoogleMap_general", text);
}

} // namespace

InspectorGoogleMap_general::InspectorGoogleMap_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // Creates bt_search, so it has to run before the next line, which replaces the button's label
    // with the translation of "Apply" from the QPlatformTheme context.
    buildForm();
    bt_search->setText(QCoreApplication::translate("QPlatformTheme", "Apply"));
}

InspectorGoogleMap_general::~InspectorGoogleMap_general()
{
    // Override cursors form a stack in QApplication, so one restore is needed for each lookup
    // without an answer. With two lookups pending, a single restore would leave the wait cursor on
    // the whole application.
    for (qsizetype i = 0; i < m_lookups.size(); ++i)
        QApplication::restoreOverrideCursor();
}

void InspectorGoogleMap_general::buildForm()
{
    setObjectName(QStringLiteral("inspect_googlemap_generalClass"));
    resize(207, 393);
    setWindowTitle(QCoreApplication::translate("inspect_googlemap_generalClass",
                                               "inspect_googlemap_generalClass"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    edit_adress = new QPlainTextEdit(this);
    edit_adress->setObjectName(QStringLiteral("edit_adress"));
    edit_adress->setMinimumHeight(50);
    edit_adress->setMaximumHeight(80);
    layout->addWidget(edit_adress);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_search = new QPushButton(
        QCoreApplication::translate("inspect_googlemap_generalClass", "Apply"), this);
    bt_search->setObjectName(QStringLiteral("bt_search"));
    buttonRow->addWidget(bt_search);
    buttonRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttonRow);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lb_lookup_message"));
    m_message->setWordWrap(true);
    // Light enough to read on the dark sheets.
    m_message->setStyleSheet(QStringLiteral("color:#ff9c8c;"));
    m_message->hide();
    layout->addWidget(m_message);
    layout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    connect(bt_search, &QPushButton::clicked, this, &InspectorGoogleMap_general::onSearchAdress);
    connect(edit_adress, &QPlainTextEdit::textChanged, this,
            &InspectorGoogleMap_general::onTextChanged);
}

void InspectorGoogleMap_general::initMapProperties(WysiwygDataGeneric *data,
                                                   WysiwygModuleGeneric *module)
{
    // Both pointers are cleared before the checks, so a component of another kind leaves the sheet
    // unbound instead of pointing at the previous map. They end up either both set or both null.
    m_map = nullptr;
    m_module = nullptr;
    if (!qobject_cast<TlvxModuleGoogleMap *>(module))
        return;
    m_map = dynamic_cast<TlvxDataGoogleMap *>(data);
    if (!m_map)
        return;
    m_module = module;
    // This emits textChanged, which has no effect here because onTextChanged is empty.
    edit_adress->setPlainText(m_map->adress);
    showMessage(QString());
}

void InspectorGoogleMap_general::onTextChanged()
{}

void InspectorGoogleMap_general::onSearchAdress()
{
    const QString typed = edit_adress->toPlainText();
    Lookup lookup;
    lookup.typedText = typed;
    // Incremented before use, so the first serial is 1. The 0 that m_newestLookup.value() gives
    // for an unknown unid therefore never equals the serial of a started lookup.
    lookup.serial = ++m_lastSerial;
    // Without a bound map the lookup still runs, but its module stays null, and both reportFailure
    // and applyPlace then drop the outcome.
    if (m_map && m_module) {
        lookup.unid = m_map->unid();
        lookup.module = m_module;
        // Replaces the serial of an earlier lookup of the same map: if 4 is still running when 5
        // starts, the answer to 4 no longer matches and is ignored.
        m_newestLookup.insert(lookup.unid, lookup.serial);
    }

    showMessage(QString());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto *download = new AsyncUrlDownload(this, nullptr, true);
    download->setTransferTimeout(m_lookupTimeout);
    connect(download, &AsyncUrlDownload::downloadFinished, this,
            &InspectorGoogleMap_general::urlDownloaded);
    // Filed before the download starts, so that urlDownloaded finds the record however early the
    // signal comes.
    m_lookups.insert(download, lookup);
    m_download = download;
    download->download(QUrl(MapServiceAddresses::geocodingUrl(typed), QUrl::StrictMode));
}

bool InspectorGoogleMap_general::parseGeocodingReply(const QByteArray &reply, QVariantMap *result,
                                                     QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = QStringLiteral("error retrieving informations !");
        return false;
    }
    // Valid JSON that is not an object, such as an array, gives an empty map. The status is then
    // empty too, and the method returns false with an empty error.
    const QVariantMap object = document.isObject() ? document.toVariant().toMap() : QVariantMap();
    if (result)
        *result = object;
    const QString status = object.value(QStringLiteral("status")).toString();
    if (status == QLatin1String("OK"))
        return true;
    if (error)
        *error = status;
    return false;
}

void InspectorGoogleMap_general::urlDownloaded(bool r, const QByteArray &datas)
{
    // The sender is the key of the lookup, so this slot works only when called through the signal
    // of a filed download. A direct call has a null sender and is dropped.
    const auto found = m_lookups.find(sender());
    if (found == m_lookups.end()) {
        qDebug() << "map lookup: an answer of no running lookup is dropped";
        return;
    }
    // A copy, because the erase below destroys the stored record. Once erased, the lookup is no
    // longer counted by the destructor, so its cursor is restored once.
    const Lookup lookup = found.value();
    m_lookups.erase(found);
    QApplication::restoreOverrideCursor();
    const QString notFound = lookupText("No place was found for this address.");
    if (!r) {
        reportFailure(lookup, lookupText("The map service could not be reached: check the "
                                         "Internet connection and try again."));
        return;
    }

    QVariantMap reply;
    QString error;
    // The reply is filled even when the status is not OK, which separates the cases below:
    // {"status":"REQUEST_DENIED"} gives a non-empty reply and is shown as a refusal with that
    // status, while broken JSON leaves the reply empty and is shown as unreadable.
    if (!parseGeocodingReply(datas, &reply, &error)) {
        qWarning() << "google maps error: " << error;
        if (error == QLatin1String("ZERO_RESULTS"))
            reportFailure(lookup, notFound);
        else if (reply.isEmpty())
            reportFailure(lookup, lookupText("The map service's answer could not be read."));
        else
            reportFailure(lookup,
                          lookupText("The map service refused the lookup (%1).")
                              .arg(error.isEmpty() ? lookupText("no reason given") : error));
        return;
    }
    const QVariantList results = reply.value(QStringLiteral("results")).toList();
    if (results.isEmpty()) {
        reportFailure(lookup, notFound);
        return;
    }
    const QVariantMap first = results.first().toMap();
    const QVariantMap location
        = first.value(QStringLiteral("geometry")).toMap().value(QStringLiteral("location")).toMap();
    double latitude = 0;
    double longitude = 0;
    // An answer without a usable place would move the map to 0, 0: it changes nothing.
    if (!geocodedCoordinate(location.value(QStringLiteral("lat")), 90, &latitude)
        || !geocodedCoordinate(location.value(QStringLiteral("lng")), 180, &longitude)) {
        qWarning() << "google maps error: " << QStringLiteral("no location in the answer");
        reportFailure(lookup, notFound);
        return;
    }
    // The service's own spelling of the address replaces the typed one; the typed text is kept
    // when the answer has none.
    QString address = first.value(QStringLiteral("formatted_address")).toString();
    if (address.isEmpty())
        address = lookup.typedText;
    applyPlace(lookup, address, latitude, longitude);
}

// The entry in m_newestLookup stays after a failure. If lookup 5 fails while 4 is still running, a
// late answer to 4 is still recognised as outdated.
void InspectorGoogleMap_general::reportFailure(const Lookup &lookup, const QString &reason)
{
    // A failure of an older lookup, or of another map, says nothing about the map shown.
    if (!lookup.module || lookup.module != m_module
        || m_newestLookup.value(lookup.unid) != lookup.serial)
        return;
    showMessage(reason);
}

void InspectorGoogleMap_general::showMessage(const QString &text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

void InspectorGoogleMap_general::applyPlace(const Lookup &lookup, const QString &address,
                                            double latitude, double longitude)
{
    WysiwygModuleGeneric *module = lookup.module;
    // The data is fetched again from the module instead of being remembered since the click. The
    // QPointer is null once the module is deleted, and the unid check refuses a module that now
    // holds another map.
    auto *live = module ? dynamic_cast<TlvxDataGoogleMap *>(module->getData()) : nullptr;
    if (!live || live->unid() != lookup.unid) {
        qDebug() << "map lookup: no map of the answer is left, the answer is dropped";
        return;
    }
    if (m_newestLookup.value(lookup.unid) != lookup.serial) {
        qDebug() << "map lookup: a later lookup of the map is running, the answer is dropped";
        return;
    }
    // After the removal the serial reads as 0, so an older lookup of this map that answers later
    // is still dropped.
    m_newestLookup.remove(lookup.unid);

    const auto setPlace = [&](TlvxDataGoogleMap *map) {
        map->adress = address;
        map->longitude = longitude;
        map->latitude = latitude;
    };
    if (module == m_module && m_map) {
        setPlace(m_map);
        {
            // Keeps the editor from reporting the stored address as if the user had typed it.
            const QSignalBlocker blocker(edit_adress);
            edit_adress->setPlainText(address);
        }
        // Called after the address and both coordinates are set, so the notified state is
        // complete.
        propertiesManager()->notifyPropertyChanged();
        return;
    }
    // The map is no longer the one the sheet shows: its own step, the selection left alone.
    WysiwygComponent *item = module->component();
    auto *scene = item ? qobject_cast<WysiwygScene *>(item->scene()) : nullptr;
    if (!scene)
        return;
    if (auto *snapshot = dynamic_cast<TlvxDataGoogleMap *>(module->getDataSnapshot()))
        setPlace(snapshot);
    // The live data is not written here: the place goes into a copy, and the scene receives the
    // XML of that copy as the item's new state.
    TlvxDataGoogleMap changed;
    changed.copyFrom(*live);
    setPlace(&changed);
    scene->pushPropertyChange({item}, {changed.toXmlString(QStringLiteral("dump"), true)}, false);
}
