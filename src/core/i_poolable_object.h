#pragma once
// IPoolableObject: a pooled object that resets itself when handed out and
// gives itself back when its owner is done with it.

namespace Quor::Utils {

class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;
    // Called by the pool every time the object is handed out, the first time included.
    virtual void InitPoolableObject() = 0;
    // Called by the owner when done; the object stops and returns itself
    // through PoolManager::ReturnLeasedObj.
    virtual void ReturnPoolableObject() = 0;
};

}  // namespace Quor::Utils
