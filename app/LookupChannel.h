// The lookup channel: how a copy of the program started with a word hands
// it to the window of the same user that is already open, instead of
// opening a second one. The window listens on a local socket in the user's
// private folder (PrivateFolder.h), which no other user can reach; a copy
// connects, checks that the listener runs as its own user, sends the text
// and ends.
//
// One open window owns the channel: the one that holds the owner's lock
// (LookupOwnerLock), a lock the system drops with the process, so that a
// window that is alive but slow or stopped is never taken over and one that
// died always is. Every other open window tries the lock again now and then
// and, once it has it, listens in its place: closing the listening window
// leaves the channel to another open one. The owner serves a few
// connections at a time and leaves the rest waiting in the system's queue,
// so that a flood of them cannot use up its file descriptors; should its
// listener stop all the same, it listens again.
//
// A message is the text in UTF-8 followed by one NUL byte. The window takes
// it only from a peer of its own user, only when it is valid UTF-8 of at
// most MaxHandedOverLength UTF-16 units with no NUL inside, and only when
// it arrives whole within a few seconds; anything else is dropped without a
// word. A connection that closes before the NUL (a window asking whether
// another one listens) carries no message. Empty text only brings the
// window to the front.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Where the channel is: a socket path in the user's private folder; "" when
// the user has no private folder, and then there is no channel.
QString LookupChannelAddress();

// The lock file that the window owning the channel at address holds.
QString LookupOwnerLock(const QString& address);

// Hands text to the window listening at address. False when no window of
// this user takes it: nothing listens, the listener runs as another user,
// or the text could not be sent whole.
bool HandOverToRunningWindow(const QString& text, const QString& address = LookupChannelAddress());

// The open window's end of the channel.
class LookupServer : public QObject {
    Q_OBJECT
  public:
    // Listens at address when it can own the channel there, and otherwise
    // tries again every OwnerRetryMs; nothing when address is "". A socket
    // left behind by a window that ended without removing it is replaced.
    explicit LookupServer(const QString& address = LookupChannelAddress(),
                          QObject* parent = nullptr);
    ~LookupServer() override;

    bool IsListening() const;

    static constexpr int OwnerRetryMs = 1000;
    // Connections served at once.
    static constexpr int MaxClients = 16;

  signals:
    // A whole, valid message's text.
    void textHandedOver(const QString& text);

  private:
    void TryToOwn();
    void Listen();
    void Accept();
    void Read(QLocalSocket* client, QByteArray& message);

    QString Address;
    int OwnerFd = -1;  // the owner's lock, held; -1 while another window owns
    QLocalServer* Server = nullptr;
    int Clients = 0;
};
