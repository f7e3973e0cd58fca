#include "TestMain.h"
#include "core/util/FactoryRegistry.h"

#include <QTest>

#include <memory>

namespace {

class Shape
{
public:
    virtual ~Shape() = default;
    virtual QString name() const = 0;
};

class Square : public Shape
{
public:
    explicit Square(int side = 1)
        : m_side(side)
    {}
    QString name() const override { return QStringLiteral("square %1").arg(m_side); }

private:
    int m_side;
};

class Circle : public Shape
{
public:
    explicit Circle(int) {}
    QString name() const override { return QStringLiteral("circle"); }
};

using ShapeRegistry = FactoryRegistry<Shape, int>;

} // namespace

class tst_FactoryRegistry : public QObject
{
    Q_OBJECT

private slots:
    void createsByName();
};

void tst_FactoryRegistry::createsByName()
{
    QVERIFY(!ShapeRegistry::contains(QStringLiteral("square")));
    QVERIFY(!ShapeRegistry::create(QStringLiteral("square"), 2));

    ShapeRegistry::add<Square>(QStringLiteral("square"));
    std::unique_ptr<Shape> square(ShapeRegistry::create(QStringLiteral("square"), 3));
    QVERIFY(ShapeRegistry::contains(QStringLiteral("square")));
    QVERIFY(square);
    QCOMPARE(square->name(), QStringLiteral("square 3"));
    QVERIFY(!ShapeRegistry::create(QStringLiteral("Square"), 3));

    // A second registration under the same name replaces the first.
    ShapeRegistry::add<Circle>(QStringLiteral("square"));
    square.reset(ShapeRegistry::create(QStringLiteral("square"), 3));
    QCOMPARE(square->name(), QStringLiteral("circle"));

    // Registries of other bases keep tables of their own.
    QVERIFY(!FactoryRegistry<Shape>::contains(QStringLiteral("square")));
}

VELLORIA_TEST_GUILESS_MAIN(tst_FactoryRegistry)
#include "tst_FactoryRegistry.moc"
