#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QUrl>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Asks which topic to show when a keyword of the help index leads to several.
class UITopicChooser : public QDialog
{
    Q_OBJECT

public:
    UITopicChooser(const QMap<QString, QUrl> &topics, const QString &keyword,
                   QWidget *parent = nullptr);
    ~UITopicChooser() override;

    // The address of the selected topic; empty when no row is selected.
    QUrl link() const;

protected slots:
    void on_lwTopics_itemDoubleClicked(QListWidgetItem *item);

private:
    QLabel *lInformations = nullptr;
    QListWidget *lwTopics = nullptr;
    QPushButton *pbDisplay = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;
};
