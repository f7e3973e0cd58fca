#pragma once

class QString;

// A user signed in whose web space lies at webSpaceUrl ("http://127.0.0.1:<port>/"), with the
// shop hooks registered.
namespace ShopStateUser {

void signIn(const QString &webSpaceUrl);
// Undoes both.
void signOut();

} // namespace ShopStateUser
