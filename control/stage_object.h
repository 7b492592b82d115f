// Breakable stage props (post boxes, windows): they only take blows, fall and land.
#pragma once

#include "control/enemy_ai.h"

class beatEmUpObject : public AIBeatEmUp
{
public:
    beatEmUpObject();

    void updateAI() override {}
    bool takeBlow(const incomingBlow& blow) override;
    using playerControl::takeDamage;
    void takeDamage();
    void updatePosition();
    void updateDamageCollision();
};
