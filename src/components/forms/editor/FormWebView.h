#pragma once

#include "components/forms/editor/MyBodyObject.h"

#include <QPoint>
#include <QWebEngineView>

#include <functional>
#include <optional>

class ComponentRenderPage;
class TlvxDataContactForm5;

// Shows the form designer page and is the program's only channel into it: fields are inserted
// and edited through the page's script object vqFormDesignerFactory, and the page reports the
// selected field back through the bridge, which it sees as "MyObject". The page runs sandboxed:
// it cannot navigate away nor open windows, and only drags of a field type reach it.
class FormWebView : public QWebEngineView
{
    Q_OBJECT

public:
    static inline const QString dragFormat = QStringLiteral("vq/type_form");
    static inline const QString pageFileName = QStringLiteral("vq_form5.html");

    explicit FormWebView(QWidget *parent = nullptr);
    ~FormWebView() override;

    MyBodyObject *bridge() { return &m_bridge; }

    // Inserts the form's stored fields in order, then has the page lay them out.
    void loadFormItems(const TlvxDataContactForm5 *data);
    // Asks the page for the designed form as JSON text; reply gets it (empty when the page has no
    // answer) once the page has run the request.
    void getFormJson(const std::function<void(const QString &)> &reply);

    // Field types and property names are written into scripts: only plain identifiers are taken.
    static bool isPlainName(const QString &name);
    // The script that inserts a field of type at at (null coordinates without), with the field's
    // JSON text as its stored settings when given.
    static QString insertionScript(const QString &type, std::optional<QPoint> at = std::nullopt,
                                   const QString &itemJson = QString());
    // The script that changes a property of the selected field; empty for a name that is not
    // plain.
    static QString changeValueScript(const QString &nameField, const QString &value);

signals:
    void loadFinished(bool ok);

protected slots:
    void attachObject();
    void onFieldValueChange(QString nameField, QString val);
    void insertNewFormElement(QString type);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void evaluate(const QString &script);

    MyBodyObject m_bridge;
    ComponentRenderPage *m_page;

    friend class Form5_SettingsDialog;
};
