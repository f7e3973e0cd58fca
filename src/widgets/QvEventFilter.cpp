/*
 * Watches objects for chosen event types and runs an action, or simply swallows the event, as
 * records in m_registrations say. The registerUndo family fills these records for the edit fields
 * below a root widget, with the key sequence as value and a slot name as action. eventFilter
 * matches an incoming ShortcutOverride against them, calls performAction and remembers the key, so
 * that the KeyPress that follows does not do the work twice. Destroyed objects are reported to
 * objectDestroyed, which searches the records for them.
 */
#include "widgets/QvEventFilter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

bool isKeyEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease
           || type == QEvent::ShortcutOverride;
}

} // namespace

// Compares all five fields: one object may hold several records of the same type, such as undo and
// copy, while an exact repeat is refused by registerObject.
bool QvEventFilter::Registration::operator==(const Registration &other) const
{
    return eventType == other.eventType && object == other.object && target == other.target
           && action == other.action && value == other.value;
}

QvEventFilter::QvEventFilter(QObject *parent)
    : QObject(parent)
{}

QvEventFilter *QvEventFilter::instance()
{
    // The filter is a child of the application and dies with it; the QPointer then turns null
    // instead of dangling.
    static QPointer<QvEventFilter> filter;
    if (!filter)
        filter = new QvEventFilter(QCoreApplication::instance());
    return filter;
}

// The object must not be null; the target may be, and then the action runs on the watched object
// itself.
void QvEventFilter::registerObject(QEvent::Type type, QObject *object, const QString &action,
                                   const QVariant &value, QObject *target)
{
    const Registration registration{type, object, target, action, value};
    QList<Registration> &list = m_registrations[type];
    // A second equal record would run the action twice for one event.
    if (list.contains(registration))
        return;
    list.append(registration);
    // Installing the same filter again does not make it run twice, so an object with several
    // records still gets one call per event.
    object->installEventFilter(this);
    connect(object, &QObject::destroyed, this, &QvEventFilter::objectDestroyed,
            Qt::UniqueConnection);
    if (target)
        connect(target, &QObject::destroyed, this, &QvEventFilter::objectDestroyed,
                Qt::UniqueConnection);
}

void QvEventFilter::registerObject(QEvent::Type type, QObject *object)
{
    registerObject(type, object, QString(), QVariant(), nullptr);
}

// The record has no action, so eventFilter only reports the wheel event as handled and the object
// never receives it.
void QvEventFilter::filterWheelEvents(QObject *object)
{
    registerObject(QEvent::Wheel, object);
}

bool QvEventFilter::isRegistered(QEvent::Type type, QObject *object, const QVariant &value) const
{
    // A record without a target must not make "no object" look registered.
    if (!object)
        return false;
    const QList<Registration> list = m_registrations.value(type);
    for (const Registration &registration : list) {
        // Target counts as well as object, so the line edit inside a registered spin box is found
        // just like the spin box.
        if ((registration.object == object || registration.target == object)
            && registration.value == value)
            return true;
    }
    return false;
}

bool QvEventFilter::focusWidgetHandles(QEvent::Type type, const QVariant &value) const
{
    // Without a focus widget this passes null, which isRegistered answers with false.
    return isRegistered(type, QApplication::focusWidget(), value);
}

void QvEventFilter::registerUndo(QWidget *root)
{
    registerEditAction(root, QStringLiteral("undo"), QKeySequence::Undo, false);
}

void QvEventFilter::registerRedo(QWidget *root)
{
    registerEditAction(root, QStringLiteral("redo"), QKeySequence::Redo, false);
}

void QvEventFilter::registerCopy(QWidget *root)
{
    registerEditAction(root, QStringLiteral("copy"), QKeySequence::Copy, false);
}

void QvEventFilter::registerCut(QWidget *root)
{
    registerEditAction(root, QStringLiteral("cut"), QKeySequence::Cut, false);
}

void QvEventFilter::registerPaste(QWidget *root)
{
    registerEditAction(root, QStringLiteral("paste"), QKeySequence::Paste, false);
}

// Item views are included here because they have a selectAll slot of their own; the other actions
// take edit fields only.
void QvEventFilter::registerSelectAll(QWidget *root)
{
    registerEditAction(root, QStringLiteral("selectAll"), QKeySequence::SelectAll, true);
}

// The edit fields have no invokable method of this name, so performBuiltInAction carries it out.
void QvEventFilter::registerDelete(QWidget *root)
{
    registerEditAction(root, QStringLiteral("del"), QKeySequence::Delete, false);
}

void QvEventFilter::registerEditActions(QWidget *root)
{
    registerUndo(root);
    registerRedo(root);
    registerCopy(root);
    registerCut(root);
    registerPaste(root);
    registerSelectAll(root);
    registerDelete(root);
}

// Covers the widgets that exist below root at the time of the call, at any depth; root itself and
// children added later are not registered.
void QvEventFilter::registerEditAction(QWidget *root, const QString &action,
                                       QKeySequence::StandardKey key, bool withItemViews)
{
    // A standard key may have several bindings on a platform; this takes the primary one only.
    const QVariant value = QVariant::fromValue(QKeySequence(key));
    const QList<QWidget *> descendants = root->findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        const bool editField = qobject_cast<QLineEdit *>(widget)
                               || qobject_cast<QTextEdit *>(widget)
                               || qobject_cast<QPlainTextEdit *>(widget);
        if (!editField && !(withItemViews && qobject_cast<QAbstractItemView *>(widget)))
            continue;
        QWidget *parent = widget->parentWidget();
        QObject *watched = widget;
        QObject *target = nullptr;
        if (qobject_cast<QAbstractSpinBox *>(parent)) {
            // The spin box has the focus; its own selectAll also keeps its prefix and suffix.
            watched = parent;
            target = action == QLatin1String("selectAll") ? nullptr : widget;
        } else if (auto *combo = qobject_cast<QComboBox *>(parent)) {
            if (!combo->isEditable())
                continue;
            // An editable combo box is the focus proxy of its line edit, so the keys arrive at the
            // combo while the line edit does the work.
            watched = combo;
            target = widget;
        }
        registerObject(QEvent::ShortcutOverride, watched, action, value, target);
    }
}

// Handles "del" for the three kinds of edit field and returns false for anything else. As with the
// Delete key, a selection is removed if there is one, else the character after the cursor.
bool QvEventFilter::performBuiltInAction(QObject *target, const QString &action)
{
    if (action != QLatin1String("del"))
        return false;
    if (auto *lineEdit = qobject_cast<QLineEdit *>(target)) {
        lineEdit->del();
        return true;
    }
    if (auto *textEdit = qobject_cast<QTextEdit *>(target)) {
        QTextCursor cursor = textEdit->textCursor();
        cursor.deleteChar();
        // textCursor() returned a copy, so the editor has to be given the changed cursor back.
        textEdit->setTextCursor(cursor);
        return true;
    }
    if (auto *plainTextEdit = qobject_cast<QPlainTextEdit *>(target)) {
        QTextCursor cursor = plainTextEdit->textCursor();
        cursor.deleteChar();
        plainTextEdit->setTextCursor(cursor);
        return true;
    }
    return false;
}

void QvEventFilter::performAction(QObject *target, const QString &action)
{
    // Looking the method up first keeps Qt from warning about every built-in action.
    const QByteArray name = action.toLocal8Bit();
    // For "undo" this gives "undo()", which a line edit lists as a slot; for "del" the index is -1
    // and the built-in path is taken.
    const QByteArray signature = QMetaObject::normalizedSignature(name + "()");
    if (target->metaObject()->indexOfMethod(signature.constData()) >= 0
        && QMetaObject::invokeMethod(target, name.constData(), Qt::AutoConnection))
        return;
    performBuiltInAction(target, action);
}

bool QvEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Ctrl+Z in a line edit arrives as ShortcutOverride, which runs undo, and then as KeyPress,
    // which is swallowed here so that the field does not undo again.
    if (isKeyEvent(type) && m_consumedKeyObject) {
        const bool repeatedPress
            = type == QEvent::KeyPress && watched == m_consumedKeyObject
              && static_cast<QKeyEvent *>(event)->keyCombination() == m_consumedKey;
        // The memory lasts for a single key event: whatever comes next clears it, so a later press
        // of the same key is not lost.
        m_consumedKeyObject = nullptr;
        if (repeatedPress)
            return true;
    }

    // Works on a copy, because an action may register objects or destroy them and so change the
    // stored list during the loop.
    const QList<Registration> list = m_registrations.value(type);
    bool handled = false;
    // An action may destroy the watched object: nothing is done with it afterwards.
    const QPointer<QObject> watchedAlive(watched);
    for (const Registration &registration : list) {
        if (!watchedAlive)
            break;
        if (registration.object != watched)
            continue;
        QObject *target = registration.target ? registration.target : watched;
        if (!registration.action.isEmpty()) {
            // Without a value the action runs on each event of this type; with a key sequence it
            // runs only when the pressed key matches.
            if (!registration.value.isValid()) {
                performAction(target, registration.action);
            } else if (registration.value.metaType() == QMetaType::fromType<QKeySequence>()
                       && type == QEvent::ShortcutOverride) {
                const auto *keyEvent = static_cast<QKeyEvent *>(event);
                const QKeySequence pressed(keyEvent->keyCombination());
                // One pressed key is compared, so the first key of a longer sequence counts as a
                // partial match and also runs the action.
                if (pressed.matches(registration.value.value<QKeySequence>())
                    != QKeySequence::NoMatch) {
                    const QKeyCombination combination = keyEvent->keyCombination();
                    performAction(target, registration.action);
                    if (watchedAlive) {
                        m_consumedKeyObject = watched;
                        m_consumedKey = combination;
                    }
                }
            }
        }
        // Set for a record without an action too, which is how wheel events are swallowed.
        handled = true;
    }
    // Returning true stops Qt from delivering the event to an object that no longer exists.
    if (!watchedAlive)
        return true;
    return handled || QObject::eventFilter(watched, event);
}

void QvEventFilter::objectDestroyed(QObject *object)
{
    // An object can occur under several event types, as watched object or as target, so each list
    // is searched. Only addresses are compared, since the derived parts of the object are already
    // gone when destroyed() is emitted.
    for (auto it = m_registrations.begin(); it != m_registrations.end(); ++it) {
        // removeAll changes the stored list, so the loop walks a copy, which also keeps the record
        // passed to it valid.
        const QList<Registration> snapshot = it.value();
        for (const Registration &registration : snapshot) {
            if (registration.object == object || registration.target == object)
                it.value().removeAll(registration);
        }
    }
}
