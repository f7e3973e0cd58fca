#pragma once

#include <QEvent>
#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QWidget;

// The one application-wide event filter that lets edit fields of tool windows and popups keep
// their own edit keys (the page editor asks focusWidgetHandles before acting on them) and that
// swallows the mouse wheel for chosen widgets.
class QvEventFilter : public QObject
{
    Q_OBJECT

public:
    struct Registration
    {
        QEvent::Type eventType = QEvent::None;
        QObject *object = nullptr; // the watched object
        QObject *target = nullptr; // where the action runs; null: the watched object
        QString action;            // invokable method of the target, or "del"; empty: none
        QVariant value;            // invalid: every event; a QKeySequence: that key only

        bool operator==(const Registration &other) const;
    };

    static QvEventFilter *instance();

    void registerObject(QEvent::Type type, QObject *object, const QString &action,
                        const QVariant &value, QObject *target);
    void registerObject(QEvent::Type type, QObject *object);
    void filterWheelEvents(QObject *object);

    bool isRegistered(QEvent::Type type, QObject *object, const QVariant &value) const;
    bool focusWidgetHandles(QEvent::Type type, const QVariant &value) const;

    void registerUndo(QWidget *root);
    void registerRedo(QWidget *root);
    void registerCopy(QWidget *root);
    void registerCut(QWidget *root);
    void registerPaste(QWidget *root);
    void registerSelectAll(QWidget *root);
    void registerDelete(QWidget *root);
    void registerEditActions(QWidget *root);

    bool performBuiltInAction(QObject *target, const QString &action);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    void objectDestroyed(QObject *object);

private:
    explicit QvEventFilter(QObject *parent);

    void registerEditAction(QWidget *root, const QString &action, QKeySequence::StandardKey key,
                            bool withItemViews);
    void performAction(QObject *target, const QString &action);

    QMap<QEvent::Type, QList<Registration>> m_registrations;

    // The key press that follows a shortcut-override event on which an action ran: when no
    // shortcut takes the key, Qt delivers it to the field, which would act a second time.
    QPointer<QObject> m_consumedKeyObject;
    QKeyCombination m_consumedKey;
};
