/*
 * Sets a task's type at construction and defines the virtual destructor.
 */
#include "shop/prestashop/RemoteTask.h"

RemoteTask::RemoteTask(int type)
    : m_type(type)
{}

RemoteTask::~RemoteTask() = default;
