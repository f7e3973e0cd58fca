#pragma once

class ResourceReferenceOperation;

// Anything that holds resource references and hands a resource operation on to them.
class ResourceOperationTarget
{
public:
    virtual ~ResourceOperationTarget() = default;
    virtual void applyResourceOperation(ResourceReferenceOperation *op) = 0;
};
