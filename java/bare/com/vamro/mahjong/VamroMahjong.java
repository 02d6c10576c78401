package com.vamro.mahjong;

/**
 * A shell's main class without any of the methods the platform bridge calls:
 * the tests of the bridge's neutral answers run against it.
 */
public class VamroMahjong {}
