/*
 * Closes modal boxes from a callback held by the last member: a visible message box is recorded
 * and then clicked, and another visible dialog goes to the handler when there is one. The callback
 * uses the object's other members, which are built before it and destroyed after it.
 */
#include "MarketDialogAnswers.h"

#include "widgets/StylizedMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

MarketDialogAnswers::MarketDialogAnswers(std::function<void(QWidget *)> handler,
                                         QDialogButtonBox::StandardButton questionAnswer)
    : m_handler(std::move(handler))
    , m_questionAnswer(questionAnswer)
    , m_answerer([this](QWidget *modal) {
        if (!modal->isVisible())
            return;
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            messages.append({box->windowTitle(), box->text(), box->informativeText()});
            // OK wins here and the chosen button is the fallback. For a QMessageBox it is the
            // reverse: with Yes chosen, a box offering both gets OK here and Yes there.
            QAbstractButton *answer = box->buttonBox()->button(QDialogButtonBox::Ok);
            if (!answer)
                answer = box->buttonBox()->button(m_questionAnswer);
            answer->click();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages.append({box->windowTitle(), box->text(), box->informativeText()});
            QAbstractButton *answer = box->button(QMessageBox::StandardButton(m_questionAnswer));
            if (!answer)
                answer = box->button(QMessageBox::Ok);
            answer->click();
        } else if (m_handler) {
            m_handler(modal);
        }
    })
{}

QStringList MarketDialogAnswers::texts() const
{
    QStringList result;
    for (const QStringList &message : messages)
        result.append(message.at(1));
    return result;
}
