#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SearchTraductorDialog;
}

// Asks the message translator for the text to find.
class SearchTraductorDialog : public QDialog
{
    Q_OBJECT

public:
    SearchTraductorDialog(QWidget *parent, const QString &text);
    ~SearchTraductorDialog() override;

    // The text typed, blanks around it removed and inner runs of blanks made one.
    QString text() const;

public slots:
    void findNext();

private:
    std::unique_ptr<Ui::SearchTraductorDialog> ui;
};
