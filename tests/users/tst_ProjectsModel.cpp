/*
 * Checks the list of profiles, its delegate and the welcome button without showing a window. init
 * gives every test an empty custom data folder, makeProfile saves real profiles into it, and a
 * ProjectsModel built afterwards lists them. The order matters: a model has its rows once it is
 * constructed, and later changes on disk are brought in by calling update.
 */
#include "SettingsSandbox.h"

#include "project/ApplicationSettings.h"
#include "project/UserSettings.h"
#include "users/ProjectsModel.h"
#include "users/ProjectsModelDelegate.h"
#include "users/UsersChoiceButton.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The profiles list, its painting helpers and the large buttons of the welcome dialog.
class tst_ProjectsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rowsAndColumns();
    void updateWithoutChangeKeepsEverything();
    void selectionFollowsItsProfile();
    void delegateRowsAndBadges();
    void buttonTextBlock();

private:
    void makeProfile(const QString &name);

    // Deleted when the next init assigns a new directory, or together with the test object.
    std::unique_ptr<QTemporaryDir> m_data;
    // Ends with a slash, so profile names are appended directly.
    QString m_folder;
};

void tst_ProjectsModel::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_folder = m_data->path() + QLatin1Char('/');
    ApplicationSettings::setCustomDataFolder(m_folder);
}

void tst_ProjectsModel::makeProfile(const QString &name)
{
    // Saving is what puts the profile on disk, where a model can find it.
    QVERIFY(ApplicationSettings::instance()->userSettings(name, true)->save());
}

void tst_ProjectsModel::rowsAndColumns()
{
    ProjectsModel empty;
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.columnCount(), 2);

    // Saved in the reverse of the expected order, so the sorting must come from the model and not
    // from the order of creation.
    makeProfile(QStringLiteral("beta"));
    makeProfile(QStringLiteral("Alpha"));
    // Folders whose names begin with ~ or # are not profiles, so the row count stays at 2.
    for (const char *hidden : {"~internal", "#old", "~removed_x"})
        QVERIFY(QDir().mkpath(m_folder + QLatin1String(hidden)));
    ProjectsModel model;
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Alpha"));
    QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("beta"));
    // No lastModified.info: no size.
    QCOMPARE(model.data(model.index(0, 0)).toLongLong(), qint64(-1));
    QCOMPARE(model.data(model.index(0, 0), Qt::DecorationRole).value<QPixmap>().size(),
             QSize(46, 32));
    // Column 2 and row 2 lie just past the end. index() then gives an invalid index, and data must
    // answer it with an invalid value.
    QVERIFY(!model.data(model.index(0, 2)).isValid());
    QVERIFY(!model.data(model.index(2, 1)).isValid());
    // A row has no children, which keeps the model a flat table for its views.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

// The info file appears after the model was built, but the set of profiles is the same. update
// then keeps the rows as they are, with the old size of -1, and sends no layoutChanged that would
// disturb a view.
void tst_ProjectsModel::updateWithoutChangeKeepsEverything()
{
    makeProfile(QStringLiteral("ann"));
    ProjectsModel model;
    QFile infos(m_folder + QStringLiteral("ann/lastModified.info"));
    QVERIFY(infos.open(QIODevice::WriteOnly));
    infos.write("<WebProjectInfos><last_modified val=\"2020-01-02T03:04:05\"/>"
                "<size val=\"800\"/></WebProjectInfos>");
    infos.close();
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    model.update();
    QCOMPARE(layout.count(), 0);
    QCOMPARE(model.data(model.index(0, 0)).toLongLong(), qint64(-1));
    // A new model reads the file.
    ProjectsModel fresh;
    // The size in the file is hexadecimal: 800 is 8 * 256 = 2048.
    QCOMPARE(fresh.data(fresh.index(0, 0)).toLongLong(), qint64(2048));
}

void tst_ProjectsModel::selectionFollowsItsProfile()
{
    for (const char *name : {"a", "b", "c"})
        makeProfile(QLatin1String(name));
    ProjectsModel model;
    QItemSelectionModel selection(&model);
    selection.setCurrentIndex(model.index(2, 0),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The selected profile c is in row 2. Once a is gone it moves to row 1, and the selection can
    // only follow if the model updates its persistent indexes. When c itself is removed, nothing
    // may stay selected.
    QVERIFY(QDir(m_folder + QStringLiteral("a")).removeRecursively());
    model.update();
    QCOMPARE(selection.currentIndex().row(), 1);
    QCOMPARE(model.data(selection.currentIndex().siblingAtColumn(1)).toString(),
             QStringLiteral("c"));
    QVERIFY(QDir(m_folder + QStringLiteral("c")).removeRecursively());
    model.update();
    QVERIFY(!selection.hasSelection());
}

void tst_ProjectsModel::delegateRowsAndBadges()
{
    ProjectsModelDelegate delegate;
    makeProfile(QStringLiteral("ann"));
    ProjectsModel model;
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 1)).height(), 57);

    // The cache is shared by the whole application, so it is emptied to make sure the badge found
    // below was put there by this call.
    QPixmapCache::clear();
    const QPixmap folder(ProjectsModel::folderPicture);
    const QPixmap first = ProjectsModelDelegate::sizeBadge(folder, QStringLiteral("2.00 kB"));
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral("2.00 kB-ProjectsModelDelegatePixmap"), &cached));
    QCOMPARE(cached.cacheKey(), first.cacheKey());
    // Equal cache keys mean the same pixmap data, so the second call took the badge from the cache
    // and painted nothing.
    QCOMPARE(ProjectsModelDelegate::sizeBadge(folder, QStringLiteral("2.00 kB")).cacheKey(),
             first.cacheKey());
    QVERIFY(first.toImage() != folder.toImage());
    // Without a text the folder picture comes back unpainted. It is still cached, under a key that
    // consists of the suffix alone.
    QCOMPARE(ProjectsModelDelegate::sizeBadge(folder, QString()).cacheKey(), folder.cacheKey());
    QVERIFY(QPixmapCache::find(QStringLiteral("-ProjectsModelDelegatePixmap"), &cached));

    // An invalid date is shown as a dash, a valid one as year/month/day.
    const QString dates
        = ProjectsModelDelegate::datesText(m_folder + QStringLiteral("ann"), QDateTime());
    QVERIFY2(dates.endsWith(QLatin1String("      Modified: -")), qPrintable(dates));
    const QString stamped = ProjectsModelDelegate::datesText(
        m_folder + QStringLiteral("ann"), QDateTime(QDate(2017, 7, 12), QTime(10, 0)));
    QVERIFY(stamped.endsWith(QLatin1String("Modified: 2017/07/12")));
    QVERIFY(stamped.startsWith(QLatin1String("Created: ")));
}

void tst_ProjectsModel::buttonTextBlock()
{
    UsersChoiceButton button;
    // A height of 87 gives rows 0 to 86 with row 43 in the middle, the value the centring check
    // uses. One pixel of difference is allowed for rounding.
    button.resize(332, 87);
    button.setTitle(QStringLiteral("Create"));
    button.setDescription(QStringLiteral("Start here"));
    QRect title;
    QRect description;
    button.textRectangles(&title, &description);
    QCOMPARE(title.left(), 0);
    // QRect::bottom is the last row inside the rectangle, so one more is subtracted to get the 6
    // free rows between title and description.
    QCOMPARE(description.top() - title.bottom() - 1, 6);
    // The block is centred in the button.
    QVERIFY(qAbs((title.top() + description.bottom()) / 2 - 43) <= 1);

    // The side margins leave 332 - 105 - 10 = 217 pixels for the text, so the long title wraps and
    // its rectangle grows.
    button.setTextMargins(QMargins(105, 22, 10, 10));
    button.setTitle(QStringLiteral("Create a web project with a title long enough to wrap"));
    QRect wrapped;
    button.textRectangles(&wrapped, &description);
    QCOMPARE(wrapped.left(), 105);
    QVERIFY(wrapped.height() > title.height());
    QCOMPARE(description.top() - wrapped.bottom() - 1, 6);
    // The margins leave rows 22 to 76, whose middle is (22 + 76) / 2 = 49. The block is centred
    // there and no longer on the whole button.
    const int areaCentre = (22 + 87 - 1 - 10) / 2;
    QVERIFY(qAbs((wrapped.top() + description.bottom()) / 2 - areaCentre) <= 1);
}

SETTINGS_TEST_MAIN(tst_ProjectsModel)
#include "tst_ProjectsModel.moc"
