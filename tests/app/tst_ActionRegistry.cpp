#include "TestMain.h"
#include "app/ActionRegistry.h"

#include <QAction>
#include <QMenu>
#include <QTest>

class tst_ActionRegistry : public QObject
{
    Q_OBJECT

private slots:
    void namesKeepTheLastAliasesKeepAll();
    void unknownNamesGiveNothing();
};

void tst_ActionRegistry::namesKeepTheLastAliasesKeepAll()
{
    QAction first(QStringLiteral("first"));
    QAction second(QStringLiteral("second"));
    ActionRegistry registry;
    registry.registerAction(QStringLiteral("image"), &first, QStringLiteral("components"));
    registry.registerAction(QStringLiteral("image"), &second, QStringLiteral("components"));
    registry.registerAction(QStringLiteral("ignored"), nullptr, QStringLiteral("components"));

    QCOMPARE(registry.action(QStringLiteral("image")), &second);
    QCOMPARE(registry.action(QStringLiteral("ignored")), nullptr);
    const QList<QAction *> aliased = registry.actionsOfAlias(QStringLiteral("components"));
    QCOMPARE(aliased.size(), 2);
    QVERIFY(aliased.contains(&first));
    QVERIFY(aliased.contains(&second));

    QMenu menu;
    registry.addActionTo(&menu, QStringLiteral("image"));
    QCOMPARE(menu.actions(), QList<QAction *>{&second});
}

void tst_ActionRegistry::unknownNamesGiveNothing()
{
    ActionRegistry registry;
    QCOMPARE(registry.action(QStringLiteral("missing")), nullptr);
    QVERIFY(registry.actionsOfAlias(QStringLiteral("missing")).isEmpty());
    QMenu menu;
    registry.addActionTo(&menu, QStringLiteral("missing"));
    QVERIFY(menu.actions().isEmpty());
    QCOMPARE(registry.action(QStringLiteral("missing")), nullptr);
}

VELLORIA_TEST_MAIN(tst_ActionRegistry)
#include "tst_ActionRegistry.moc"
