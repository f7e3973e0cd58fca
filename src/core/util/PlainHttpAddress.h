#pragma once

#include <QString>

// The same web address over plain HTTP: an address of the "https" scheme (in any case) gets
// "http" in its place. Only the scheme changes: a host, a folder or a query whose text holds
// "https" names another place and stays as it is.
QString plainHttpAddress(const QString &address);
