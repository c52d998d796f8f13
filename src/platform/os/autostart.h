#pragma once

// Starting the application when the user logs on.
class AutoStart
{
public:
    virtual ~AutoStart() = default;

    // On: the application starts at log-on; off: it does not. False when the entry could not be
    // written or removed (logged): the start at log-on is as it was.
    virtual bool apply(bool on) = 0;

    // The application starts at log-on already: an entry that starts another copy of it is pointed at
    // this one where the platform moves such entries. Nothing to do by default.
    virtual void refresh() {}
};
