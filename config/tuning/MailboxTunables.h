#pragma once
// The remote tuning values of the mailbox's screen and of the reward mails
// that name only a ranking.
//
// A reward table is tiers joined by "@": a threshold, "-", then items
// "name=amount" joined by ";". The clan-war tables take every tier whose
// threshold is at most the clan's level, in text order, and pay the last.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Mailbox {

// Claim all in place of delete all while reward mails are listed.
inline constexpr Tunable<bool> CLAIM_ALL{"_GAME_CLAIM_ALL", true};

// A clan war won, by clan level.
inline constexpr TextTunable CLAN_WARS_REWARD_VALUE_W{
    "_GAME_CLAN_WARS_REWARD_VALUE_W",
    "0-gold=500;diamonds=10@"
    "5-gold=1500;diamonds=15@"
    "10-gold=3000;diamonds=20@"
    "15-gold=5000;diamonds=25;random_minion_resource=1@"
    "20-gold=7500;diamonds=30;random_minion_resource=1@"
    "25-gold=10000;diamonds=35;random_minion_resource=1;random_boss_resource=1@"
    "30-gold=12500;diamonds=40;random_minion_resource=1;random_boss_resource=1@"
    "35-gold=15000;diamonds=45;random_minion_resource=1;random_boss_resource=1@"
    "40-gold=17500;diamonds=50;random_minion_resource=1;random_boss_resource=1;random_toms=5@"
    "45-gold=20000;diamonds=55;random_minion_resource=1;random_boss_resource=1;random_toms=5@"
    "50-gold=25000;diamonds=60;random_minion_resource=1;random_boss_resource=1;random_toms=10@"
    "75-gold=50000;diamonds=250;random_minion_resource=2;random_boss_resource=1;random_toms=25;random_world_boss_resource=1@"
    "100-gold=150000;diamonds=300;random_minion_resource=3;random_boss_resource=2;random_toms=30;random_world_boss_resource=1@"
    "125-gold=500000;diamonds=400;random_minion_resource=4;random_boss_resource=3;random_toms=40;random_world_boss_resource=2@"
    "150-gold=1000000;diamonds=500;random_minion_resource=5;random_boss_resource=5;random_toms=50;random_world_boss_resource=2@"
    "175-gold=1500000;diamonds=600;random_minion_resource=5;random_boss_resource=5;random_toms=75;random_world_boss_resource=3@"
    "200-gold=2000000;diamonds=700;random_minion_resource=6;random_boss_resource=6;random_toms=100;random_world_boss_resource=4@"
    "225-gold=3000000;diamonds=800;random_minion_resource=7;random_boss_resource=7;random_toms=125;random_world_boss_resource=5@"
    "250-gold=4000000;diamonds=900;random_minion_resource=8;random_boss_resource=8;random_toms=150;random_world_boss_resource=6@"
    "275-gold=5000000;diamonds=1000;random_minion_resource=8;random_boss_resource=8;random_toms=175;random_world_boss_resource=7@"
    "300-gold=6500000;diamonds=1200;random_minion_resource=9;random_boss_resource=9;random_toms=200;random_world_boss_resource=8@"
    "325-gold=8000000;diamonds=1350;random_minion_resource=10;random_boss_resource=10;random_toms=225;random_world_boss_resource=9@"
    "350-gold=10000000;diamonds=1500;random_minion_resource=10;random_boss_resource=10;random_toms=250;random_world_boss_resource=10",
    VariantRule::KeyOnly};

// A clan war tied: half the gold and diamonds of a win, half its other items rounded up.
inline constexpr TextTunable CLAN_WARS_REWARD_VALUE_U{
    "_GAME_CLAN_WARS_REWARD_VALUE_U",
    "0-gold=250;diamonds=5@"
    "5-gold=750;diamonds=7@"
    "10-gold=1500;diamonds=10@"
    "15-gold=2500;diamonds=12;random_minion_resource=1@"
    "20-gold=3750;diamonds=15;random_minion_resource=1@"
    "25-gold=5000;diamonds=17;random_minion_resource=1;random_boss_resource=1@"
    "30-gold=6250;diamonds=20;random_minion_resource=1;random_boss_resource=1@"
    "35-gold=7500;diamonds=22;random_minion_resource=1;random_boss_resource=1@"
    "40-gold=8750;diamonds=25;random_minion_resource=1;random_boss_resource=1;random_toms=3@"
    "45-gold=10000;diamonds=27;random_minion_resource=1;random_boss_resource=1;random_toms=3@"
    "50-gold=12500;diamonds=30;random_minion_resource=1;random_boss_resource=1;random_toms=5@"
    "75-gold=25000;diamonds=125;random_minion_resource=1;random_boss_resource=1;random_toms=13;random_world_boss_resource=1@"
    "100-gold=75000;diamonds=150;random_minion_resource=2;random_boss_resource=1;random_toms=15;random_world_boss_resource=1@"
    "125-gold=250000;diamonds=200;random_minion_resource=2;random_boss_resource=2;random_toms=20;random_world_boss_resource=1@"
    "150-gold=500000;diamonds=250;random_minion_resource=3;random_boss_resource=3;random_toms=25;random_world_boss_resource=1@"
    "175-gold=750000;diamonds=300;random_minion_resource=3;random_boss_resource=3;random_toms=38;random_world_boss_resource=2@"
    "200-gold=1000000;diamonds=350;random_minion_resource=3;random_boss_resource=3;random_toms=50;random_world_boss_resource=2@"
    "225-gold=1500000;diamonds=400;random_minion_resource=4;random_boss_resource=4;random_toms=63;random_world_boss_resource=3@"
    "250-gold=2000000;diamonds=450;random_minion_resource=4;random_boss_resource=4;random_toms=75;random_world_boss_resource=3@"
    "275-gold=2500000;diamonds=500;random_minion_resource=4;random_boss_resource=4;random_toms=88;random_world_boss_resource=4@"
    "300-gold=3250000;diamonds=600;random_minion_resource=5;random_boss_resource=5;random_toms=100;random_world_boss_resource=4@"
    "325-gold=4000000;diamonds=675;random_minion_resource=5;random_boss_resource=5;random_toms=113;random_world_boss_resource=5@"
    "350-gold=5000000;diamonds=750;random_minion_resource=5;random_boss_resource=5;random_toms=125;random_world_boss_resource=5",
    VariantRule::KeyOnly};

// A clan war lost.
inline constexpr TextTunable CLAN_WARS_REWARD_VALUE_L{
    "_GAME_CLAN_WARS_REWARD_VALUE_L",
    "0-gold=100;diamonds=2@"
    "5-gold=300;diamonds=3@"
    "10-gold=600;diamonds=4@"
    "15-gold=1000;diamonds=5@"
    "20-gold=1500;diamonds=6@"
    "25-gold=2000;diamonds=7@"
    "30-gold=2500;diamonds=8@"
    "35-gold=3000;diamonds=9@"
    "40-gold=3500;diamonds=10;random_toms=1@"
    "45-gold=4000;diamonds=12;random_toms=1@"
    "50-gold=5000;diamonds=15;random_toms=1@"
    "75-gold=10000;diamonds=50;random_toms=3@"
    "100-gold=15000;diamonds=100;random_minion_resource=1;random_toms=5@"
    "125-gold=50000;diamonds=100;random_minion_resource=1;random_toms=5@"
    "150-gold=200000;diamonds=100;random_minion_resource=1;random_boss_resource=1;random_toms=10@"
    "175-gold=400000;diamonds=100;random_minion_resource=1;random_boss_resource=1;random_toms=10;random_world_boss_resource=1@"
    "200-gold=500000;diamonds=120;random_minion_resource=1;random_boss_resource=1;random_toms=15;random_world_boss_resource=1@"
    "225-gold=700000;diamonds=150;random_minion_resource=1;random_boss_resource=1;random_toms=20;random_world_boss_resource=1@"
    "250-gold=900000;diamonds=180;random_minion_resource=1;random_boss_resource=1;random_toms=25;random_world_boss_resource=1@"
    "275-gold=1100000;diamonds=200;random_minion_resource=2;random_boss_resource=1;random_toms=30;random_world_boss_resource=1@"
    "300-gold=1400000;diamonds=230;random_minion_resource=2;random_boss_resource=2;random_toms=35;random_world_boss_resource=2@"
    "325-gold=1700000;diamonds=260;random_minion_resource=2;random_boss_resource=2;random_toms=40;random_world_boss_resource=2@"
    "350-gold=2000000;diamonds=300;random_minion_resource=2;random_boss_resource=2;random_toms=50;random_world_boss_resource=2",
    VariantRule::KeyOnly};

}  // namespace PMBindings::Tuning::Mailbox
