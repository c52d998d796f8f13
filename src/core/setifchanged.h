#pragma once
#include <utility>

// The body of a property setter: stores value and says whether it changed, so the setter emits its
// change signal only then.
template <typename Member, typename Value> bool setIfChanged(Member &member, Value &&value)
{
    if (member == value)
        return false;
    member = std::forward<Value>(value);
    return true;
}

// A setter that only stores and notifies, for state the page sets and reads back.
#define ORVANE_PLAIN_SETTER(Class, Type, setter, member, signal)                                             \
    void Class::setter(Type value)                                                                           \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }
