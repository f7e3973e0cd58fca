#pragma once

#include "ModalAnswerer.h"

#include <QDialogButtonBox>
#include <QList>
#include <QStringList>

#include <functional>

// Answers the modal boxes of the e-shop dialogs while it lives: message boxes (the program's
// own and Qt's) are recorded as title, text and informative text and closed, questions with the
// chosen button; any other modal dialog goes to the handler.
class MarketDialogAnswers
{
public:
    explicit MarketDialogAnswers(std::function<void(QWidget *)> handler = {},
                                 QDialogButtonBox::StandardButton questionAnswer
                                 = QDialogButtonBox::Ok);

    QList<QStringList> messages;
    // The texts of the recorded messages alone.
    QStringList texts() const;

private:
    std::function<void(QWidget *)> m_handler;
    QDialogButtonBox::StandardButton m_questionAnswer;
    ModalAnswerer m_answerer;
};
