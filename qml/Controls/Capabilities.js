.pragma library

// What a model can do where models differ: the flags a manager publishes as `capabilities`.

// Whether `manager` (null, or without the list, holds none) has `flag`.
function has(manager, flag) {
    return !!manager && !!manager.capabilities && manager.capabilities.indexOf(flag) >= 0
}
