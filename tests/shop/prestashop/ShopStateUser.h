#pragma once

class ShopStatePeer;

// A user signed in whose web space is the state peer, with the shop hooks registered.
namespace ShopStateUser {

void signIn(const ShopStatePeer &peer);
// Undoes both.
void signOut();

} // namespace ShopStateUser
