#pragma once

#include "project/SynchronizedContainer.h"

#include <QString>

// The site's "robots.txt": the user's text, after a managed header and one Disallow line per
// page kept out of search engines when the program manages it.
class RobotsTxtContainer : public SynchronizedContainer
{
public:
    static inline const QString publishedName = QStringLiteral("robots.txt");

    RobotsTxtContainer();

    void xmlSerialize(XmlMappingContext *ctx) override;
    // Valid when enabled.
    void updateContentValidity() override { setContentValid(m_enabled); }
    int currentVersion() const override { return 1; }
    bool buildFile(GlobalHTMLGenerationContext *ctx, const QString &path) override;
    // The id is the CRC-16 of the text, so the file is published again exactly when it changed.
    void updateSynchro(WebProject *project, GlobalHTMLGenerationContext *ctx) override;

    QString robotsText(WebProject *project) const;

    QString content() const { return m_content; }
    void setContent(const QString &text) { m_content = text; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    bool isAutoManaged() const { return m_autoManage; }
    void setAutoManaged(bool on) { m_autoManage = on; }

private:
    QString m_content;
    bool m_enabled = false;
    bool m_autoManage = true;
};
