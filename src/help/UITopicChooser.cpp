/*
 * Shows a dialog listing the topics found for a keyword and hands back the address of the chosen
 * one. The constructor builds the widgets in code and keeps each address in its list item, where
 * link() finds it after the dialog has closed. Display and a double click accept and Close
 * rejects, but link() does not look at the result, so a caller tells the cases apart by what
 * exec() returns.
 */
#include "help/UITopicChooser.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

UITopicChooser::UITopicChooser(const QMap<QString, QUrl> &topics, const QString &keyword,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UITopicChooser"));
    resize(382, 228);
    setWindowTitle(tr("Choose Topic"));

    auto *vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    lInformations = new QLabel(this);
    lInformations->setObjectName(QStringLiteral("lInformations"));
    lInformations->setText(
        tr("Choose a topic for %1").arg(QStringLiteral("<b>%1</b>:").arg(keyword)));
    vboxLayout->addWidget(lInformations);

    lwTopics = new QListWidget(this);
    lwTopics->setObjectName(QStringLiteral("lwTopics"));
    lwTopics->setSelectionMode(QAbstractItemView::SingleSelection);
    vboxLayout->addWidget(lwTopics);

    auto *hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbDisplay = new QPushButton(tr("Display"), this);
    pbDisplay->setObjectName(QStringLiteral("pbDisplay"));
    hboxLayout->addWidget(pbDisplay);
    dbbButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    hboxLayout->addWidget(dbbButtons);
    vboxLayout->addLayout(hboxLayout);

    connect(dbbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pbDisplay, &QPushButton::clicked, this, &QDialog::accept);
    connect(lwTopics, &QListWidget::itemDoubleClicked, this,
            &UITopicChooser::on_lwTopics_itemDoubleClicked);

    // A QMap runs in key order, so the topics appear sorted by title. Passing the list to the item
    // adds it and gives the list ownership.
    for (auto topic = topics.cbegin(); topic != topics.cend(); ++topic) {
        auto *item = new QListWidgetItem(topic.key(), lwTopics);
        item->setData(Qt::UserRole, topic.value());
    }
    // With the first row selected, Display has a topic to return at once.
    if (lwTopics->count() > 0)
        lwTopics->setCurrentRow(0);
}

UITopicChooser::~UITopicChooser() = default;

QUrl UITopicChooser::link() const
{
    const QList<QListWidgetItem *> selected = lwTopics->selectedItems();
    // An empty map leaves nothing selected, and the result is then an empty address.
    if (selected.isEmpty())
        return QUrl();
    return selected.first()->data(Qt::UserRole).toUrl();
}

void UITopicChooser::on_lwTopics_itemDoubleClicked(QListWidgetItem *)
{
    accept();
}
