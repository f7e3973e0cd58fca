#pragma once

#include "editor/TlvxModuleGeneric.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebCompData.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A page component of the page editor tests: a filled box with a label and a background
// picture, shown by a module of the current framework.
class PageBoxData : public TlvxDataGeneric
{
public:
    PageBoxData();
    QString className() const override { return QStringLiteral("TlvxDataPageBox"); }
    bool hasBackground() const override { return true; }
    void xmlSerializeData(XmlMappingContext *context) override;

    QString label;
};

class PageBoxModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Page box"); }
};

// The older format's box: converts into a page box keeping its place, size and label.
class PageOlderBoxData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompColorizedZoneData"); }
    XmlMapping *migrateComponent(double formatVersion) override;

    QString label;

protected:
    void xmlSerializeFields(XmlMappingContext *context) override;
};

// Stands for the main window that the project reports to.
class MainWindowStub : public QObject
{
    Q_OBJECT

public slots:
    void onPageSaved(const QString &id) { saved.append(id); }
    void displayWarning(const QString &, const QString &) {}

public:
    QStringList saved;
};

void registerPageEditorTestClasses();
// Replaces the pages folder of a site by a file, so that no page can be written; false when
// that cannot be done.
bool blockPageWrites(const QString &site);
// Replaces every occurrence of from in a file; false when it cannot be read or written.
bool replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to);

// Two sites copied from the fixtures into a temporary folder: A (two languages, a template,
// a background picture, a page under construction) and B (one language, its own logo).
class PageEditorSites
{
public:
    PageEditorSites();

    bool isValid() const { return m_valid; }
    QString root() const { return m_dir.path() + QLatin1Char('/'); }
    QString siteA() const { return root() + QStringLiteral("site_a/"); }
    QString siteB() const { return root() + QStringLiteral("site_b/"); }
    // A clipboard fixture with the folders of this copy filled in.
    QByteArray clipboardFixture(const QString &name) const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
