#pragma once

#include "core/util/AsyncUrlDownload.h"
#include "editor/WysiwygInspectorSheet.h"

#include <QHash>
#include <QPointer>
#include <QVariantMap>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TlvxDataGoogleMap;

// The map's sheet: the address typed by the user is looked up with the provider's geocoding
// service, and the place found is stored into the map with its coordinates as one undo step.
// Each lookup belongs to the map it was started for: its answer goes to that map only, while it
// exists and when no later lookup was started for it.
class InspectorGoogleMap_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorGoogleMap_general(QWidget *parent = nullptr);
    // Restores the wait cursor of every lookup still running; their downloads go with the sheet.
    ~InspectorGoogleMap_general() override;

    QString iconName() const override { return QStringLiteral("inspect_googlemap.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    // Shows the map bound last; any other component leaves the sheet without a map.
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // True for valid JSON whose "status" is "OK"; result receives the top-level object of any
    // valid JSON, error the reason of a false answer.
    static bool parseGeocodingReply(const QByteArray &reply, QVariantMap *result, QString *error);

    // A lookup that receives nothing for msecs milliseconds fails.
    void setLookupTimeout(int msecs) { m_lookupTimeout = msecs; }
    QPlainTextEdit *addressEdit() const { return edit_adress; }
    QPushButton *searchButton() const { return bt_search; }
    // Says why the last lookup of the map shown found no place; hidden otherwise.
    QLabel *messageLabel() const { return m_message; }
    // The download of the lookup started last, while it runs.
    AsyncUrlDownload *runningDownload() const { return m_download; }

public slots:
    // Typing changes nothing that is stored: only Apply does.
    void onTextChanged();
    void onSearchAdress();
    void urlDownloaded(bool r, const QByteArray &datas);

private:
    struct Lookup
    {
        QString unid;
        QPointer<WysiwygModuleGeneric> module;
        QString typedText;
        quint64 serial = 0;
    };

    void buildForm();
    void applyPlace(const Lookup &lookup, const QString &address, double latitude,
                    double longitude);
    // Shows why a lookup failed, when it is the newest one of the map the sheet shows.
    void reportFailure(const Lookup &lookup, const QString &reason);
    void showMessage(const QString &text);

    QPlainTextEdit *edit_adress;
    QPushButton *bt_search;
    QLabel *m_message;
    TlvxDataGoogleMap *m_map = nullptr;
    QPointer<WysiwygModuleGeneric> m_module;
    QPointer<AsyncUrlDownload> m_download;
    // The lookups waiting for their answer, by download.
    QHash<QObject *, Lookup> m_lookups;
    // The serial number of the newest lookup of each map, by unid.
    QHash<QString, quint64> m_newestLookup;
    quint64 m_lastSerial = 0;
    int m_lookupTimeout = 30000;
};
